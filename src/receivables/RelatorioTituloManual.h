#pragma once

#include "platform/printing/Report.h"
#include "platform/printing/RowSource.h"

#include <QDate>
#include <QImage>

#include <functional>
#include <memory>

namespace tulva::platform {
class Connection;
class Result;
}

namespace tulva::receivables {

// Q_RelatorioTituloReceber: one title (:chave) with its parties' names joined in, for the
// manual-title report, HOJE (:hoje) its day. Company and local company read "(01) NAME"; species,
// customer, issuer, agent, commitment, bank and account "code - name"; VALOR_ATUALIZADO is (VALOR
// less what was settled up to HOJE, in cents) times the index's value of HOJE for a title not in
// the national currency, else the title's updated value; ARQUIVO is "TR", the key, "_" and the
// server's time as ddmmyyyy_hh24miss.
QString SqlRelatorioTituloReceber();

// "Título a Receber Manual" (ppReport_Ocorrencia): the company's logo (read once per report; a
// failure leaves it out), "Usuário: " and the user, and the title's fields with their captions
// ("Local", "Chave", "Número", "Empresa", "Espécie", "Cliente", "Emitente", "Agente", "Conta
// Contábil", "Banco", "Conta Corrente", "Movimento", "Vencimento Original", "Vencimento", "Moeda",
// "Valor", "Multa", "Mora Diária", "Desconto" with "%        Até" and its date, "Abatimento",
// "Valor Atualizado", "Criação", "Observação"), over the query's first row.
class RelatorioTituloManual : public platform::Report {
public:
    RelatorioTituloManual(const platform::Result& titulo, const QString& usuario, std::function<QImage()> logotipo);
    ~RelatorioTituloManual() override;

protected:
    void prepare() override;

private:
    std::unique_ptr<platform::TableRowSource> linha_;
    platform::ImageOnce logotipo_;
};

// What GeraRelatorio did.
enum class RelatorioGerado {
    SemDados,    // no such title
    Visualizado, // shown in the preview
    Armazenado,  // stored as the title's approval attachment
};

// The body of the list's GeraRelatorio(Chave, Data, GeraArquivo) on a connection: opens the
// report's query for the title with `hoje` as HOJE. Without a row it answers SemDados (the caller
// tells the user when it was not storing). Storing (`geraArquivo`): the report is written as PDF
// into the user's private folder (frame::PastaPrivadaUsuario(), mode 0700) under ARQUIVO ".PDF",
// read back and kept as the title's one row of TULVA_FIN.TITULO_RECEBER_ANEXO (NOME_RELATORIO,
// RELATORIO_APROVACAO), inserted with a key of SQ_TITULO_RECEBER_ANEXO when the title had none;
// that storing is one unit (platform::Transaction: a savepoint inside the caller's transaction,
// which it never commits), and the file is deleted in every case, also when storing fails.
// Otherwise the report is previewed.
RelatorioGerado GeraRelatorioTitulo(platform::Connection& banco, double chave, const QDate& hoje, bool geraArquivo);

} // namespace tulva::receivables
