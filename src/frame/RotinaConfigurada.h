#pragma once

#include "platform/Error.h"
#include "platform/Exports.h"

#include <QString>

namespace tulva::frame {

// A configured routine that cannot be called: its name is empty, the library has no export
// table, or no export of that name and kind exists. The text is always "erro tratado"; the
// calling window catches the class and shows its own message.
class ErroCarregandoDll : public platform::Error {
public:
    ErroCarregandoDll();
};

// The routine a configured name stands for, among the exports of the given table that are of the
// kind the caller expects (a writer's name can never reach LibExit, DBSync or a window). Blanks
// around the name are ignored; otherwise names compare exactly, as the host binds them.
const platform::ExportEntry& LocalizaRotinaConfigurada(platform::ExportTable tabela, const QString& nome,
                                                        platform::ExportKind tipo);

// A configured routine takes one argument (the two-argument kinds below): the address of the variable that holds the
// calling window (or form object).
using RotinaConfigurada = void (*)(void* formulario);

// Finds the routine as above, in the table of this library unless one is given, and calls it.
// Whatever the routine raises passes on to the caller.
void ChamaRotinaConfigurada(const QString& nome, platform::ExportKind tipo, void* formulario);
void ChamaRotinaConfigurada(platform::ExportTable tabela, const QString& nome, platform::ExportKind tipo,
                            void* formulario);

// The boleto print routines (kind ImpressaoBoleto) take two arguments: the addresses of the
// caller's variables that hold its boleto dataset and its matrix printer.
using RotinaConfigurada2 = void (*)(void* primeiro, void* segundo);
void ChamaRotinaConfigurada(const QString& nome, platform::ExportKind tipo, void* primeiro, void* segundo);
void ChamaRotinaConfigurada(platform::ExportTable tabela, const QString& nome, platform::ExportKind tipo,
                            void* primeiro, void* segundo);

} // namespace tulva::frame
