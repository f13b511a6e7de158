// Reading a data table into a store's records: the once-per-run load and line loop that
// every table store shares, so a store states only how a line becomes a record and where
// the record goes.
#pragma once

#include "game/core/tables/csv.h"
#include "game/core/tables/table_row.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

class TableLoader {
public:
    // Once per run: does nothing when loaded is set; otherwise sets it (before reading, so
    // a look-up during the load does not start another) and reads "CSV/" + table + ".csv".
    // Every line with fewer than minCells cells is logged and skipped; the others go to
    // parse(TableRow&), which returns the record. A record none of whose cells was bad goes
    // to keep(record&&, row), which may still Reject the line. A missing table leaves the
    // store empty (the asset reader logs the path).
    template <class Parse, class Keep>
    static void Load(bool& loaded, const std::string& table, std::size_t minCells, Parse parse, Keep keep) {
        if (loaded) return;
        loaded = true;
        CSV& csv = CSV::Instance();
        csv.LoadFile(table);
        for (std::size_t i = 0; i < csv.gameData.size(); ++i) {
            TableRow row(table, i + 1, csv.gameData[i]);
            if (!row.Need(minCells)) continue;
            auto record = parse(row);
            if (row.Ok()) keep(std::move(record), row);
        }
    }

    // LoadList for a table whose look-ups take the first match of a key: a later line
    // with a key already seen is logged ("... already on line N") and skipped, so the
    // one record that answers is also the only one in the list. keyOf(record) names the
    // key as it should read in the log ("item 1001").
    template <class Record, class Parse, class KeyOf>
    static void LoadUnique(bool& loaded, const std::string& table, std::size_t minCells, std::vector<Record>& out,
                           Parse parse, KeyOf keyOf) {
        std::map<std::string, std::size_t> firstLine;
        Load(loaded, table, minCells, parse, [&](Record&& record, TableRow& row) {
            std::string key = keyOf(record);
            const auto [at, fresh] = firstLine.emplace(key, row.Line());
            if (!fresh) {
                row.Reject(key + " is already on line " + std::to_string(at->second));
                return;
            }
            out.push_back(std::move(record));
        });
    }

    // Load for the plain case: the good records appended to out in file order.
    template <class Record, class Parse>
    static void LoadList(bool& loaded, const std::string& table, std::size_t minCells, std::vector<Record>& out,
                         Parse parse) {
        Load(loaded, table, minCells, parse, [&out](Record&& record, TableRow&) { out.push_back(std::move(record)); });
    }
};
