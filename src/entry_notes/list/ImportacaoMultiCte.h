#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::list {

// The Multi CT-e settings of a company (TULVA_VEN.PARAMETROS of the company or of the company
// whose branch it is), read only while the configured ledger account exists for that company or
// its parent: without it every value reads 0 or empty. `conta` is the account's CONTA (the
// number the freight's distribution line takes).
struct ParametrosMultiCte {
    int categoria = 0, categoriaComplementar = 0;
    double contaContabil = 0, objetoCusto = 0, conta = 0;
    QString descricaoConta, descricaoObjetoCusto;
    int possuiCentroCusto = 0;
};
ParametrosMultiCte LeParametrosMultiCte(platform::Connection& banco, double empresa);

// What the checks before an import look at.
struct SituacaoMultiCte {
    bool impostoAutomaticoAtivo = false;
    QDate inicioImpostoAutomatico; // invalid: no start
    QDate emissao;                 // the CT-e's emission day
    bool complementar = false;     // TIPO "MultiCTe Complementar"
    ParametrosMultiCte parametros;
};
// The first refusal of the checks, in their order (the automatic taxes, the emission day, the
// category of the CT-e's kind, the account, the cost object an account with cost centres needs),
// empty when the import may run.
QString RecusaMultiCte(const SituacaoMultiCte& s);
// The category the CT-e's kind takes.
int CategoriaMultiCte(const SituacaoMultiCte& s);

// GravaLogErroMultiCTE: the CT-e's error column (CTE_LOG_ERROS) by its integration protocol, on
// the complements' table when the row's TIPO reads "MultiCTe Complementar", else on the items';
// an empty text clears it. Both values bound; it runs in its own unit.
void GravaLogErroMultiCTE(platform::Connection& banco, const QString& tipo, const QString& protocolo, const QString& texto);

// What the import of one CT-e reads of its row.
struct LinhaMultiCte {
    QString tipo, protocolo, chave, xml;
    QDate emissao{}; // CTE_DATA_EMISSAO's day: the note's emission and entry date (invalid: the
                     // document's emission and the server's day)
    // Any CT-e version: 3.00 and 4.00 through the newest form, the others through the middle one
    // (the transport-management console's pass); off, only 3.00 and 4.00 are taken.
    bool qualquerVersao = false;
};
// GeraEntradaMultiCTe: the row's document checked (none: the "não encontrada" text; one refused
// by its schema, a CT-e 4.00 by procCTe_v4.00.xsd and a 3.00 well-formed with its key, or of
// another version: "Erro ao importar XML: " + the reason (of a schema, its first fault) +
// " - Chave de Acesso: " + key), then
// saved unattended through base/'s import slot with the category, the settings' account and
// cost object and the row's emission day as the note's emission and entry date. Every refusal and
// every error of the import itself is recorded in the row's error column, and only those: while
// the import runs, what reaches the application's error handler (an error of nested message
// processing) is recorded there too, and the handler in place before is back once it ends. The
// recording's own failure propagates (from the handler, to the handler in place before).
// True when the note was saved.
bool GeraEntradaMultiCTe(platform::Connection& banco, double empresa, const LinhaMultiCte& linha, int categoria,
                         const ParametrosMultiCte& parametros, QWidget* dono);

} // namespace tulva::entry_notes::list
