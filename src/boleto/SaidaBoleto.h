#pragma once

#include "boleto/TBoleto.h"

#include <QDateTime>

#include <memory>

namespace tulva::boleto {

// The form that prints the title (by its bank and registration), filled from it.
std::unique_ptr<TBoleto> FormularioBoleto(TgbTitulo& titulo);

// The private folder where GerarPDF writes: made on first use under the system's temporary
// folder with an unpredictable name and access for its owner only, made again if something
// removed it, and removed with its files when the library unloads.
QString PastaPdfBoleto();

// "Tit" + nosso número + document number + the digits of the moment (day, month, year, hour,
// minute, second) + ".pdf"; a character a file name cannot hold becomes "_".
QString NomeArquivoPdfBoleto(const TgbTitulo& titulo, const QDateTime& momento);

// The first installed printer with "PDF" in its name, or empty (the default printer).
QString ImpressoraPdf();

} // namespace tulva::boleto
