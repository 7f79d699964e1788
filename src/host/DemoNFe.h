#pragma once

#include "host/ServicoEmissaoLocal.h"

#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

namespace tulva::platform {
class Connection;
}

namespace tulva::host {

// The road of one NF-e for a newcomer, through the host program and libtulvafat, on sample data of
// company 1: romaneio 9602 with its order and note 96021, whose NF-e waits in editing (put back so
// on every run). A stand-in of the emission server on 127.0.0.1, started for the run, answers in
// the server's place (the company's e-Doc parameters point at it, with a password made for the
// run). A roteiro in executa_faturamento hands the romaneio to the e-Doc console ("e-Doc"), sends
// the note, which the stand-in authorises, and prints it in PDF mode: the merged file the printer
// would get is copied into `pasta`. The note's state, the calls the stand-in got and the file are
// printed on out.
void DemoNFe(const QString& pasta, QTextStream& out);

// Company 1's CNPJ, its digits only.
QString CnpjDemonstracao(platform::Connection& banco);

// The demo's login of the emission server's stand-in for company 1's CNPJ, its password made for
// the run; and company 1's e-Doc parameters pointed at the stand-in's port with that login.
ServicoEmissaoLocal::Login LoginDemonstracao(const QString& cnpj);
void ApontaParaServico(platform::Connection& banco, int porta, const ServicoEmissaoLocal::Login& login);

// The run's printer: a script in `programas` that copies the file it is given to `destino`
// (written whole, then renamed); returns the script's path for the settings' imprime_arquivo.
QString ImpressoraCopiando(const QTemporaryDir& programas, const QString& destino);

// The demo's MDF-e road: a sample romaneio's manifest handed from tulvafat's invoicing console
// ("MDF-e") to the e-Doc console's MDF-e tab through the host, sent to the emission server's
// stand-in, authorised and closed; its state and the calls the stand-in got are printed on out.
void DemoMDFe(QTextStream& out);

} // namespace tulva::host
