// The stand-in host's returns screen: the returns marked for the print and the layout it calls.
#include "host/TF_Devolucao_Nota_Saida.h"

#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/printing/PrintDialog.h"

#include <QLineEdit>
#include <QPushButton>

namespace tulva::host {

using namespace Qt::StringLiterals;

namespace {

// Only a return-note layout may be named: the setting never reaches another kind of export.
bool EDevolucao(const QString& nome)
{
    // The match is case-sensitive and on the prefix alone, so whatever follows it is left to the
    // lookup; an empty setting matches neither prefix and yields false.
    return nome.startsWith(u"ex_impressao_nota_devolucao_"_s) || nome.startsWith(u"ex_ImpressaoNotaDevolucao"_s);
}

} // namespace

// Keeps references to the database and the printer, so both must outlive the dialog; the lookup
// function is moved in and owned here. The query, its source and the grid are built in that order,
// each needing the one before.
TF_Devolucao_Nota_Saida::TF_Devolucao_Nota_Saida(platform::Database& banco, BuscaExportDevolucao busca,
                                                 layouts::ImpressoraHost& impressora, QWidget* parent)
    : QDialog(parent), banco_(banco), busca_(std::move(busca)), impressora_(impressora)
{
    using platform::Arrange;
    setObjectName(u"F_Devolucao_Nota_Saida"_s);
    setWindowTitle(u"Devoluções Notas Saída"_s);
    platform::FormBuilder ui(this, &banco);
    // The joins are all inner, so a return whose entry note, customer or entity is missing does
    // not appear and cannot be printed.
    Q_Devolucao = ui.query(u"Q_Devolucao"_s, uR"(
        SELECT d.sequencial_devolucao_cliente AS id_devolucao_cliente, ne.nota_entrada, ne.codigo_empresa,
               e.codigo_entidade || ' - ' || e.nome AS cliente, ne.data_entrada, d.situacao
          FROM tulva_ven.devolucao_cliente d
          JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = d.sequencial_nota_entrada
          JOIN tulva_fin.cliente c ON c.codigo_cliente = ne.codigo_cliente
          JOIN tulva_ven.entidade e ON e.id_entidade = c.id_entidade
         ORDER BY ne.nota_entrada, d.sequencial_devolucao_cliente)"_s);
    DS_Devolucao = ui.source(u"DS_Devolucao"_s, Q_Devolucao);
    platform::Area corpo = ui.area(this, Arrange::Column);
    DBGrid1 = corpo.grid(u"DBGrid1"_s, DS_Devolucao, {
        {u"ID_DEVOLUCAO_CLIENTE"_s, u"Devolução"_s},
        {u"NOTA_ENTRADA"_s, u"Nota Entrada"_s},
        {u"CODIGO_EMPRESA"_s, u"Empresa"_s},
        {u"CLIENTE"_s, u"Cliente"_s},
        {u"DATA_ENTRADA"_s, u"Entrada"_s},
        {u"SITUACAO"_s, u"Situação"_s},
    });
    // Lets several rows be marked; B_ImprimirClick reads them through selectedBookmarks.
    DBGrid1->setMultiSelect(true);
    platform::Area escolha = corpo.nested(Arrange::Form);
    ED_Propriedade = escolha.lineEdit(u"ED_Propriedade"_s, u"Propriedade rural"_s);
    platform::Area botoes = corpo.nested(Arrange::Row);
    B_Imprimir = botoes.button(u"B_Imprimir"_s, u"&Imprimir"_s);
    B_Sair = botoes.button(u"B_Sair"_s, u"&Sair"_s);
    ui.on(B_Imprimir, [this] { B_ImprimirClick(); });
    ui.on(B_Sair, [this] { close(); });
    Q_Devolucao->open();
}

TF_Devolucao_Nota_Saida::~TF_Devolucao_Nota_Saida() = default;

double TF_Devolucao_Nota_Saida::propriedadeRural() const
{
    bool ok = false;
    const double id = ED_Propriedade->text().trimmed().toDouble(&ok);
    return ok ? id : 0;
}

// An empty list gives 0 instead of reading a field with no current row.
double TF_Devolucao_Nota_Saida::devolucaoAtual() const
{
    return Q_Devolucao->isEmpty() ? 0 : Q_Devolucao->field(u"ID_DEVOLUCAO_CLIENTE"_s).asFloat();
}

bool TF_Devolucao_Nota_Saida::confirmaImpressao()
{
    platform::PrintDialog PrintDialog1;
    return PrintDialog1.Execute();
}

void TF_Devolucao_Nota_Saida::B_ImprimirClick()
{
    const QString nome = platform::setting(u"devolucoes/imprime_nota_devolucao"_s).trimmed();
    // The lookup runs only for a name that passed the prefix test; a refused name and one the
    // lookup does not find end in the same message, before the database is touched.
    const layouts::ExportImpressaoNotaDevolucao leiaute = EDevolucao(nome) ? busca_(nome) : nullptr;
    if (!leiaute) {
        platform::Messages::erro(u"Não foi possível executar a impressão da(s) nota(s) de devolução!"_s);
        return;
    }
    // The marked returns, the current one when none is marked.
    QVariantList devolucoes;
    // The loop below moves the query's cursor to read each marked row, so the current row is
    // remembered first and restored afterwards.
    const platform::Bookmark atual = Q_Devolucao->bookmark();
    for (platform::Bookmark b : DBGrid1->selectedBookmarks()) {
        Q_Devolucao->gotoBookmark(b);
        devolucoes << Q_Devolucao->field(u"ID_DEVOLUCAO_CLIENTE"_s).value();
    }
    if (atual) Q_Devolucao->gotoBookmark(atual);
    // This relies on the cursor being back on its row. With no returns at all the list stays empty
    // and the layout is still called.
    if (devolucoes.isEmpty() && !Q_Devolucao->isEmpty()) devolucoes << Q_Devolucao->field(u"ID_DEVOLUCAO_CLIENTE"_s).value();
    platform::Connection& db = banco_.connection();
    // Key 0 is emptied first, so ids from an earlier print do not join this selection.
    db.execute(u"DELETE FROM tulva.clausula_in WHERE chave = 0"_s);
    // The ids travel as one array parameter and unnest makes a row of each: marking 7 and 9 stores
    // (0, 7) and (0, 9).
    db.execute(u"INSERT INTO tulva.clausula_in (chave, numero) SELECT 0, unnest(CAST(:devolucoes AS numeric[]))"_s,
               {{u"devolucoes"_s, platform::arrayLiteral(devolucoes)}});
    try {
        // The layout receives this form through its TelaDevolucoesHost base.
        leiaute(static_cast<layouts::TelaDevolucoesHost*>(this), &impressora_);
    } catch (const platform::Abort&) {
        // The layout's silent abort: it has said what it had to say.
    } catch (const std::exception& erro) {
        platform::Messages::erro(QString::fromUtf8(erro.what()));
    }
    // The id is read while the query is still open. Both handlers fall through to here, so the
    // list is reloaded after an abort or an error too, then put back on the same return.
    const QVariant chave = devolucaoAtual();
    Q_Devolucao->close();
    Q_Devolucao->open();
    Q_Devolucao->locate(u"ID_DEVOLUCAO_CLIENTE"_s, chave);
}

} // namespace tulva::host
