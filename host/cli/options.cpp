/*
 * Turns the command line into an Options value with CLI11. parseOptions registers the commands,
 * and the one that is chosen gets the shared options and flags just before its own arguments are
 * parsed. Callbacks then write straight into the Options object, and settings are checked against
 * the SETTINGS table on the way. Help ends in an empty result, wrong usage in
 * std::invalid_argument.
 */
#include "host/cli/options.h"

#include <algorithm>
#include <limits>

#include <CLI/CLI.hpp>

namespace dorv::cli {
namespace {

constexpr char DESCRIPTION[] =
    "Loads the TALV 2015 plug-in as a tax-filing client would, and runs one of its services.";

// The exit statuses named here repeat ExitStatus in main.cpp, so the two have to change together.
constexpr char FOOTER[] = R"(Options follow the command; "talv-host check --help" lists them.

Text for people is UTF-8 and XML is ISO-8859-15. The log and the plug-in's result code go to standard error.
Exit status: 0 success, 1 errors or hints in the declaration, 2 any other failure.

No rule runs with --first-page, nor with --hints and --no-errors together. A success then says little.
The only tax offices are 9901 (for instance tax number 9901012345671) and 9802 (9802012345674).)";

/// The settings that the plug-in reads. The host takes no other, so that a mistyped one does not go unnoticed.
struct Setting {
    const char* key;
    /// The plug-in reads it as the settings read a whole number, any other text as it stands.
    bool isNumber;
    const char* help;
};

// Serves both the help text and the check in addSetting, so a new row is at once documented and
// accepted.
constexpr Setting SETTINGS[] = {
    {"validieren.fehler_max", true, "the most errors that are listed (20, also for a negative one)"},
    {"validieren.hinweise_max", true, "the most hints that are listed (20, also for a negative one)"},
    {"test.druckvorlage", false, "another print template, or its file"},
};

std::string settingsHelp() {
    std::string help = "A setting of the host; may be repeated:";
    for (const Setting& setting : SETTINGS) {
        std::string key = setting.key;
        // Pads the key to 25 columns so that the help texts line up: "validieren.hinweise_max" has
        // 23 characters and gets two spaces. A key of 25 or more would still get one.
        key.resize(std::max<std::size_t>(key.size() + 1, 25), ' ');
        help += "\n  " + key + setting.help;
    }
    return help;
}

/// A value that the plug-in could not read would leave the setting's default in force without a word.
void addSetting(standin::SettingsMap& settings, const std::string& assignment) {
    // Splits at the first equals sign, so a value may hold more of them: "a=b=c" gives the key "a"
    // and the value "b=c". An empty key is refused, while an empty value passes here and is left
    // to the number check below.
    const std::size_t equals = assignment.find('=');
    if (equals == 0 || equals == std::string::npos) {
        throw CLI::ValidationError("\"" + assignment + "\" is not KEY=VALUE");
    }
    const std::string key = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);
    const auto setting =
        std::find_if(std::begin(SETTINGS), std::end(SETTINGS), [&](const Setting& known) { return key == known.key; });
    if (setting == std::end(SETTINGS)) {
        throw CLI::ValidationError("\"" + key + "\" is not a setting that the plug-in reads");
    }
    // Uses the reader of the settings themselves, so that what is accepted here is also readable
    // later. A text setting skips this check and may be empty.
    if (setting->isNumber && !standin::intSetting(value)) {
        throw CLI::ValidationError(key + " takes a whole number in digits from " +
                                   std::to_string(std::numeric_limits<int>::min()) + " to " +
                                   std::to_string(std::numeric_limits<int>::max()) + ", not \"" + value + "\"");
    }
    // A later assignment of the same key replaces the earlier one, including the template that
    // parseOptions sets beforehand.
    settings[key] = value;
}

/// Each flag turns a default into its opposite.
void addFlags(CLI::App& command, standin::Flags& flags) {
    // The opposite is worked out when the flag is registered, not when it is met. Giving a flag
    // twice therefore has the same effect as giving it once, where a plain toggle would fall back
    // to the default. The callback refers to the caller's Flags object, which has to live until
    // parsing is over.
    const auto add = [&](const char* name, bool& flag, const char* help) {
        command
            .add_flag_callback(
                name, [&flag, changed = !flag] { flag = changed; }, help)
            ->group("Flags of the host");
    };
    add("--authenticated", flags.authentifiziert, "The declaration is sent authenticated; it then needs field 6000021");
    add("--test-case", flags.testfall, "Accept identification numbers that are reserved for tests");
    add("--first-page", flags.ersteSeiteDruck, "Only the first page: values are checked formally and no rule runs");
    add("--hints", flags.hinweise, "List hints as well");
    add("--no-errors", flags.fehler, "List no errors; with --hints, only the headers are checked and no rule runs");
    add("--preview", flags.vorschau, "A printout is a preview");
}

/// Every command takes the same options, so that one set of them serves a whole script.
void addOptions(CLI::App& command, Options& options) {
    // No variable is bound to this option; the callback turns the word into the boolean
    // formDialect.
    command.add_option("--dialect")
        ->description("The dialect of the declaration (flat); one that looks like the other gets a note")
        ->check(CLI::IsMember({"flat", "form"}))
        ->option_text("flat|form")
        ->each([&](const std::string& dialect) { options.formDialect = dialect == "form"; });
    // All occurrences are kept and handed to addSetting one at a time. The error it throws for a
    // bad one comes out of app.parse like any other usage error.
    command.add_option("--set")
        ->description(settingsHelp())
        ->type_name("KEY=VALUE")
        ->take_all()
        ->each([&](const std::string& assignment) { addSetting(options.settings, assignment); });
    // Both ends of the range are allowed. ConsoleLogger shows what is at or above this level, so a
    // 5 would silence even errors; the check rules that out.
    command
        .add_option("--log-level", options.logLevel,
                    "Log from this level on: 0 trace, 1 debug, 2 info, 3 warning, 4 error (3)")
        ->check(CLI::Range(plugin2::iface::LEVEL_TRACE, plugin2::iface::LEVEL_ERROR))
        ->option_text("0..4");
    command.add_option("--plugin", options.pluginPath, "The library to load in place of the one beside this program")
        ->type_name("PATH");
    addFlags(command, options.flags);
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    // Declared before the parser because the parser's callbacks and options hold references to it.
    Options options;
    // Empty asks for the plug-in's own template. Were the setting missing, each print would log an error.
    options.settings["test.druckvorlage"] = "";
    CLI::App app(DESCRIPTION, "talv-host");
    app.footer(FOOTER);
    // Exactly one command is required, so options.command is set by the callback below whenever
    // parsing succeeds, and the default in Options is not relied on.
    app.require_subcommand(1);

    const auto addCommand = [&](Command command, const char* name, const char* help) {
        CLI::App* parser = app.add_subcommand(name, help);
        // Setting options up takes a noticeable part of a short run, so only the chosen command gets them.
        parser->preparse_callback([&options, command, parser](std::size_t) {
            options.command = command;
            addOptions(*parser, options);
        });
        return parser;
    };
    const auto addFileCommand = [&](Command command, const char* name, const char* help) {
        CLI::App* parser = addCommand(command, name, help);
        // Positional arguments are registered at once, unlike the shared options. All commands
        // that take one store it in the same options.argument, since only one command can run.
        parser->add_option("FILE", options.argument, "The declaration, or - for standard input")->required();
        return parser;
    };

    addFileCommand(Command::CHECK, "check", "Check a declaration and list what is wrong with it")
        ->add_flag("--xml", options.resultAsXml, "Put out the result document as the plug-in writes it");
    addFileCommand(
        Command::WRITE, "write",
        "Check and enrich a declaration, and put out its payload: an XML document in ISO-8859-15 with its declaration");
    addFileCommand(Command::PRINT, "print", "Check and enrich a declaration, and put out its printout as text");
    // Without required(), a missing argument leaves options.argument empty, which stands for all
    // fields here and for the entry schema below.
    addCommand(Command::LISTS, "lists", "Put out the select lists")
        ->add_option("FIELD", options.argument, "A field number; all fields if left out");
    addCommand(Command::INFO, "info", "Show the plug-in's versions, services and properties");
    addCommand(Command::SCHEMA, "schema", "Put out an XML schema of the flat dialect")
        ->add_option("NAME", options.argument, "Its file name; the entry schema if left out");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Prints the help. Its return value is not needed, as main answers an empty result with
        // status 0.
        app.exit(help);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Keeps CLI11's exception types within this file: main catches std::exception, prints the
        // text and ends with status 2.
        throw std::invalid_argument(error.what() + std::string("\nRun with --help for more information."));
    }
    return options;
}

}  // namespace dorv::cli
