// brevant-data's command line: options, the commands and their one-line failures.

#include "tools/data_tool.h"

#include "content/scenes.h"
#include "localization/language_config.h"
#include "platform/app/log.h"
#include "platform/core/context.h"
#include "platform/editor/asset_json.h"
#include "platform/editor/atomic_file.h"
#include "platform/editor/browser.h"
#include "platform/storage/data_asset.h"
#include "tools/character_config.h"
#include "tools/fill_data.h"
#include "tools/key_config_list.h"
#include "tools/language_commands.h"
#include "tools/saved_language.h"
#include "tools/sheet_tab.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

const char* const kDataToolUsage =
    "Usage: brevant-data COMMAND [options]\n"
    "Commands:\n"
    "  open-sheet ASSET [--browser]          print the tab's edit page (and open it in the browser)\n"
    "  download ASSET [-o FILE]              the tab's CSV as received (checked)\n"
    "  split FILE                            a local CSV's table as JSON (null = absent cell)\n"
    "  sync ASSET [--csv FILE]               refill a character table's rows from its tab\n"
    "  sync-translations [ASSET] [--csv FILE]\n"
    "                                        refill the translation table from its tab, drop rows\n"
    "                                        without a key, then write every key to the key list\n"
    "  enter-keys [ASSET]                    write the translation table's keys to its key list\n"
    "  save-language-data [ASSET]            export the translation table's rows to GoogleSheet.json\n"
    "                                        in the data folder\n"
    "  load-language-data                    read that export back and report its rows\n"
    "  new KIND [FILE]                       write an empty asset (CharacterConfigList, KeyConfigList\n"
    "                                        or LanguageConfigList; FILE defaults to KIND.json)\n"
    "Options:\n"
    "  --base-url URL   the spreadsheet service (default $BREVANT_SHEETS_URL or https://docs.google.com)\n"
    "  --timeout S      the download's time limit in seconds (default 60)\n"
    "  --csv FILE       read the tab from a file instead of downloading it\n"
    "  --verbose        log the response and the records on stderr\n"
    "  --help           this text\n"
    "ASSET defaults to the translation table of the assets folder.\n"
    "Exit status: 0 done, 1 failed (one line on stderr), 2 usage error.\n";

namespace {

struct UsageError {
    std::string message;
};

struct CommandLine {
    std::string command;
    std::vector<std::string> positional;
    SheetSource source;
    std::string outputFile;
    bool browser = false;
    bool help = false;
};

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    if (const char* base = std::getenv("BREVANT_SHEETS_URL"); base && *base) line.source.baseUrl = base;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError{arg + " needs a value"};
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--base-url") {
            line.source.baseUrl = value();
        } else if (arg == "--timeout") {
            const std::string& text = value();
            double seconds = 0.0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
            if (ec != std::errc() || end != text.data() + text.size() || !(seconds > 0.0))
                throw UsageError{"--timeout needs a positive number of seconds"};
            line.source.timeoutSeconds = seconds;
        } else if (arg == "--csv") {
            line.source.csvFile = value();
        } else if (arg == "-o") {
            line.outputFile = value();
        } else if (arg == "--browser") {
            line.browser = true;
        } else if (arg == "--verbose") {
            line.source.verbose = true;
        } else if (!arg.empty() && arg[0] == '-') {
            throw UsageError{"unknown option " + arg};
        } else if (line.command.empty()) {
            line.command = arg;
        } else {
            line.positional.push_back(arg);
        }
    }
    return line;
}

// A command's failure, reported as one line.
struct Failure {
    std::string message;
};

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Failure{"cannot read " + path};
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// Reads an asset strictly: every field present and of its type.
template <class T>
T LoadAsset(const std::string& path) {
    std::vector<std::string> errors;
    nlohmann::ordered_json root;
    if (!engine::ReadJsonFile(path, root, errors)) throw Failure{errors.front()};
    T asset{};
    std::vector<engine::JsonFieldIssue> issues;
    const bool isObject =
        engine::ReadJsonValue(root, asset, &issues, engine::JsonReadOptions{.reportMissing = true});
    if (!isObject || !issues.empty()) {
        engine::AppendIssueErrors(path, root, issues, {}, errors);
        throw Failure{errors.empty() ? path + ": not an object" : errors.front()};
    }
    return asset;
}

template <class T>
void WriteAsset(const std::string& path, const T& asset) {
    std::string error;
    if (!engine::WriteFileAtomically(path, engine::ToAssetJson(asset), &error)) throw Failure{error};
}

// The tab's address, which both table assets hold.
struct SheetAddress {
    std::string sheetId;
    std::string gridId;
    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("sheetId", &SheetAddress::sheetId),
                                 Field("gridId", &SheetAddress::gridId));
    }
};

std::string AssetArgument(const CommandLine& line, bool required) {
    if (line.positional.size() > 1) throw UsageError{line.command + " takes one ASSET"};
    if (!line.positional.empty()) return line.positional[0];
    if (required) throw UsageError{line.command + " needs an ASSET"};
    return engine::AssetPath(LanguageConfigList::kAssetPath);
}

// The key list named by a translation table: "<keyConfigList>.json" beside it; empty: none.
std::string KeyListPath(const std::string& tablePath, const LanguageConfigList& table) {
    if (table.keyConfigList.empty()) return {};
    return (std::filesystem::path(tablePath).parent_path() / (table.keyConfigList + ".json")).string();
}

KeyConfigList LoadKeyList(const std::string& path) {
    if (!std::filesystem::exists(path)) return {};
    return LoadAsset<KeyConfigList>(path);
}

// The tab as a table of records of `T`, every cell converted, or a failure.
template <class T>
std::vector<T> FillFromTab(const SheetSource& source, const SheetAddress& address) {
    std::string text;
    std::string error;
    if (!FetchTab(source, address.sheetId, address.gridId, text, error)) throw Failure{error};
    const SheetTable table = ReadGoogleSheets::SplitCsvGrid(text);
    if (source.verbose)
        for (const std::string_view record : ReadGoogleSheets::SmartSplit(text)) engine::Debug::Log(record);
    if (!HeaderNamesAField<T>(table)) throw Failure{"the tab's first row names no field of the table"};
    // Reference fields look their assets up in the registries the game's content fills.
    engine::ScopedContext context;
    content::RegisterContent();
    std::vector<T> records;
    FillError fillError;
    if (!FillData(table, records, &fillError)) throw Failure{fillError.Describe()};
    return records;
}

int OpenSheet(const CommandLine& line, std::ostream& out) {
    const auto address = LoadAsset<SheetAddress>(AssetArgument(line, true));
    if (address.sheetId.empty()) throw Failure{"the asset's sheetId is empty"};
    const std::string url = ReadGoogleSheets::EditUrl(line.source.baseUrl, address.sheetId, address.gridId);
    out << url << '\n';
    std::string error;
    if (line.browser && !engine::OpenInBrowser(url, &error)) throw Failure{error};
    return 0;
}

int DownloadTab(const CommandLine& line, std::ostream& out) {
    const auto address = LoadAsset<SheetAddress>(AssetArgument(line, true));
    SheetSource source = line.source;
    source.csvFile.clear();
    std::string text;
    std::string error;
    if (!FetchTab(source, address.sheetId, address.gridId, text, error)) throw Failure{error};
    if (line.outputFile.empty()) {
        out << text;
    } else if (!engine::WriteFileAtomically(line.outputFile, text, &error)) {
        throw Failure{error};
    }
    return 0;
}

int SplitFile(const CommandLine& line, std::ostream& out) {
    if (line.positional.size() != 1) throw UsageError{"split needs one FILE"};
    const std::string text = ReadWholeFile(line.positional[0]);
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const SheetRow& row : ReadGoogleSheets::SplitCsvGrid(WithoutByteOrderMark(text))) {
        nlohmann::ordered_json cells = nlohmann::ordered_json::array();
        for (const SheetCell& cell : row) cells.push_back(cell ? nlohmann::ordered_json(*cell) : nullptr);
        rows.push_back(std::move(cells));
    }
    out << engine::AssetJsonText(rows);
    return 0;
}

int SyncCharacters(const CommandLine& line) {
    const std::string path = AssetArgument(line, true);
    auto asset = LoadAsset<CharacterConfigList>(path);
    asset.characters = FillFromTab<CharacterConfig>(line.source, {asset.sheetId, asset.gridId});
    WriteAsset(path, asset);
    return 0;
}

int SyncTranslations(const CommandLine& line) {
    const std::string path = AssetArgument(line, false);
    auto table = LoadAsset<LanguageConfigList>(path);
    const std::string keyListPath = KeyListPath(path, table);
    KeyConfigList keyList = keyListPath.empty() ? KeyConfigList{} : LoadKeyList(keyListPath);
    table.languages = FillFromTab<LanguageConfig>(line.source, {table.sheetId, table.gridId});
    ClearUnnecessaryEntries(table);
    EnterKeys(table, keyList);
    WriteAsset(path, table);
    if (!keyListPath.empty()) WriteAsset(keyListPath, keyList);
    return 0;
}

int EnterKeysCommand(const CommandLine& line) {
    const std::string path = AssetArgument(line, false);
    const auto table = LoadAsset<LanguageConfigList>(path);
    const std::string keyListPath = KeyListPath(path, table);
    if (keyListPath.empty()) return 0;
    KeyConfigList keyList = LoadKeyList(keyListPath);
    EnterKeys(table, keyList);
    WriteAsset(keyListPath, keyList);
    return 0;
}

int SaveLanguageData(const CommandLine& line, std::ostream& out) {
    const auto table = LoadAsset<LanguageConfigList>(AssetArgument(line, false));
    SaveLanguages(table);
    const std::string path = LanguageDataFilePath();
    std::string error;
    if (!engine::WriteFileAtomically(path, engine::ToJson(SavedLanguage::Instance()) + "\n", &error))
        throw Failure{error};
    out << SavedLanguage::Instance().languages.size() << " rows written to " << path << '\n';
    return 0;
}

int LoadLanguageData(const CommandLine& line, std::ostream& out) {
    if (!line.positional.empty()) throw UsageError{"load-language-data takes no argument"};
    const std::string path = LanguageDataFilePath();
    const auto holder = LoadAsset<SavedLanguage>(path);
    out << holder.languages.size() << " rows in " << path << '\n';
    return 0;
}

template <class T>
void WriteNewAsset(const std::string& path) {
    // Never over an existing asset: its rows would be lost.
    if (std::filesystem::exists(path)) throw Failure{path + " already exists"};
    WriteAsset(path, T{});
}

int NewAsset(const CommandLine& line, std::ostream& out) {
    if (line.positional.empty() || line.positional.size() > 2)
        throw UsageError{"new needs a KIND and at most one FILE"};
    const std::string& kind = line.positional[0];
    const std::string path = line.positional.size() == 2 ? line.positional[1] : kind + ".json";
    if (kind == "CharacterConfigList") {
        WriteNewAsset<CharacterConfigList>(path);
    } else if (kind == "KeyConfigList") {
        WriteNewAsset<KeyConfigList>(path);
    } else if (kind == "LanguageConfigList") {
        WriteNewAsset<LanguageConfigList>(path);
    } else {
        throw UsageError{"unknown KIND " + kind +
                         " (CharacterConfigList, KeyConfigList or LanguageConfigList)"};
    }
    out << path << '\n';
    return 0;
}

// Logs go to stderr only with --verbose; the previous setting comes back afterwards.
class LogScope {
public:
    explicit LogScope(bool verbose) { engine::Debug::SetQuiet(!verbose); }
    ~LogScope() { engine::Debug::SetQuiet(false); }
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;
};

}  // namespace

int RunDataTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandLine line;
    try {
        line = ParseCommandLine(args);
        if (line.help) {
            out << kDataToolUsage;
            return 0;
        }
        if (line.command.empty()) throw UsageError{"no command given"};
        if (!line.browser || line.command == "open-sheet") {
            if (!line.outputFile.empty() && line.command != "download")
                throw UsageError{"-o is an option of download"};
            if (!line.source.csvFile.empty() && line.command != "sync" && line.command != "sync-translations")
                throw UsageError{"--csv is an option of sync and sync-translations"};
        } else {
            throw UsageError{"--browser is an option of open-sheet"};
        }
        LogScope logs(line.source.verbose);
        if (line.command == "open-sheet") return OpenSheet(line, out);
        if (line.command == "download") return DownloadTab(line, out);
        if (line.command == "split") return SplitFile(line, out);
        if (line.command == "sync") return SyncCharacters(line);
        if (line.command == "sync-translations") return SyncTranslations(line);
        if (line.command == "enter-keys") return EnterKeysCommand(line);
        if (line.command == "save-language-data") return SaveLanguageData(line, out);
        if (line.command == "load-language-data") return LoadLanguageData(line, out);
        if (line.command == "new") return NewAsset(line, out);
        throw UsageError{"unknown command " + line.command};
    } catch (const UsageError& usage) {
        err << "brevant-data: " << usage.message << " (see brevant-data --help)\n";
        return 2;
    } catch (const Failure& failure) {
        err << "brevant-data " << line.command << ": " << failure.message << '\n';
        return 1;
    } catch (const std::exception& failure) {
        err << "brevant-data " << line.command << ": " << failure.what() << '\n';
        return 1;
    }
}
