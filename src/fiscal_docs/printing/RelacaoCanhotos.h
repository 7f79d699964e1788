#pragma once

// The stub lists ("Relação de Canhotos"): the stubs of the notes the console selected, each with
// its access key as a Code 128 bar code (ppCanhotos), and the notes of the romaneios' customers
// whose stubs are still pending (ppRelatorio), shown by the Documents run when the company asks.

#include "platform/Connection.h"
#include "platform/printing/Report.h"
#include "platform/printing/RowSource.h"

#include <QImage>
#include <QList>

#include <memory>

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::printing {

// Q_Canhotos: the NF-e of key 13 issued by a company the database user may see, ordered by
// romaneio, issue date and number. Automatic notes (origin "A") carry their order, romaneio,
// representative and charge species; the others leave them empty. SERIE and NUMERO are the
// texts "SÉRIE : " and "No. " with the values; USUARIO is the database user.
platform::Result Canhotos(platform::Connection& banco);

// ppCanhotos over the rows of Q_Canhotos (kept by the caller while the report lives): one stub
// a row, its access key drawn as Code 128 bars beside the key in groups of four digits.
class RelatorioCanhotos : public platform::Report {
public:
    explicit RelatorioCanhotos(const platform::Result& canhotos);

private:
    std::unique_ptr<platform::TableRowSource> linhas_;
};

// imprimeRelacaoCanhotos: key 13 rewritten with `notas` (id_nota_fiscal), Q_Canhotos read and,
// with rows, ppCanhotos shown in the preview (`visualiza`) or printed where the printer dialog
// says. Answers whether there was anything to show.
bool imprimeRelacaoCanhotos(platform::Connection& banco, const QList<double>& notas, bool visualiza);
// The console's: the notes of its Q_NFeSelecionada, from the first row, on the library's
// connection.
bool imprimeRelacaoCanhotos(console::TF_eDoc& janela, bool visualiza);

// Q_Relatorio: the outgoing notes of the customers of the orders of the romaneios in key 14,
// issued by a company the user may see whose sales parameters have IMPRIME_CANHOTO_PENDENTE_FAT
// 1, not cancelled, without a stub number, whose exit date lies CANHOTO_PENDENTE_DIAS days back
// or more; automatic notes with their order and representative, the others without; ordered by
// customer, issue date and number.
platform::Result CanhotosPendentes(platform::Connection& banco);

// ppRelatorio over the rows of Q_Relatorio, a group a customer, with the company's logo.
class RelatorioCanhotosPendentes : public platform::Report {
public:
    RelatorioCanhotosPendentes(const platform::Result& pendentes, const QImage& logotipo);

private:
    std::unique_ptr<platform::TableRowSource> linhas_;
};

// The Documents run's step: Q_Relatorio read and, with rows, ppRelatorio shown in the preview.
// Answers whether it was shown.
bool relacaoCanhotosPendentes(platform::Connection& banco);

} // namespace tulva::fiscal_docs::printing
