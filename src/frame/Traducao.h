#pragma once

#include <QString>

#include <initializer_list>

namespace tulva::frame {

// The language of the windows is the host's "LANGUAGE" (Idioma(): 1 Portuguese, 2 Spanish,
// 3 English). Windows write their texts in Portuguese and pass them through Qt's translation
// (tr(), QCoreApplication::translate); the library installs one translator in the application,
// which answers from the tables the windows register, by context (the window's class name), in
// the language of the moment. A text without a translation stays in Portuguese; messages raised
// in code are never translated.
struct LinhaTraducao {
    const char* pt;
    const char* es;
    const char* en;
};

void RegistraTraducao(const char* contexto, std::initializer_list<LinhaTraducao> linhas);
// Installs the translator once (at library start-up); the application must exist.
void InstalaTradutor();
void RemoveTradutor();
// The text of a context in the current language.
QString Traduz(const char* contexto, const char* texto);

} // namespace tulva::frame
