// The "Fin&anceiro" tab's distribution group of the detail window: the lines of NOTA_ENTRADA_CUSTO
// with their balance, added, changed and deleted through the cost window (the slot `custo`), the
// apportionment table, the checks before a line is posted and the payables' commands the balance
// opens. The rules are RegrasDistribuicaoFinanceira's; this applies them to the window.
#include "entry_notes/detail/RegrasDistribuicaoFinanceira.h"
#include "entry_notes/base/ContasNotaEntrada.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/items/DistribuicaoItem.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Custo_Novo.h"

#include "frame/ContaContabil.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

namespace {


// What the line's checks read, in one statement: whether the user may use the commitment and
// cost object (by the mode), the commitment's group type, the typed account number's account of
// the company and whether it has children, and under the unified chart whether the object is an
// active one of the commitment's account and whether the commitment is an active, financial leaf
// account of the company.
QString SqlFatosLinha()
{
    // Both fragments are spliced into subqueries that name the account table cc, so that alias
    // must stay. The first follows an AND and is a bare condition; the second is appended right
    // after a finished condition and so has to bring its own connective.
    const QString empresa = SqlContaDaEmpresa(), referenciada = SqlContaReferenciada();
    // Starting from a one-row subselect with a LEFT JOIN LATERAL yields exactly one row even when
    // the typed account is not found; its code is then null. If several accounts match, the lowest
    // code is taken. Q_DistribuicaoCustoBeforePost reads the six columns by position, so a new
    // column belongs at the end.
    return uR"(
    SELECT /*PRG #1754*/
           CASE WHEN CAST(:unificado AS numeric) = 1 THEN EXISTS (
                  SELECT 1 FROM tulva_ger.objeto_custo o
                    JOIN tulva_ger.objeto_custo_funcionario ocf ON ocf.codigo_objeto_custo = o.codigo_objeto_custo
                    JOIN tulva_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario
                    JOIN tulva_fis.conta_contabil cc ON cc.conta = CAST(:empenho AS numeric)::text
                    LEFT JOIN tulva_fis.conta_contabil_objeto_custo co ON co.codigo_conta_contabil = cc.codigo_conta_contabil
                   WHERE o.codigo_objeto_custo = CAST(:objeto AS numeric) AND o.ativo = 1
                     AND upper(trim(f.username)) = upper(trim(tulva.usuario_banco()))
                     AND )"_s + empresa + uR"(
                     AND tulva_fis_pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)"_s + referenciada + uR"()
                ELSE EXISTS (
                  SELECT 1 FROM tulva_ger.empenho_conta ec
                    JOIN tulva_ger.objeto_custo_funcionario ocf ON ocf.codigo_objeto_custo = ec.codigo_objeto_custo
                    JOIN tulva_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario
                   WHERE ec.codigo_objeto_custo = CAST(:objeto AS numeric) AND ec.codigo_empenho = CAST(:empenho AS numeric)
                     AND ec.codigo_empresa = CAST(:empresa AS numeric)
                     AND upper(trim(f.username)) = upper(trim(tulva.usuario_banco()))) END AS permitido,
           (SELECT g.tipo FROM tulva_ger.empenho e
              JOIN tulva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
             WHERE e.codigo_empenho = CAST(:empenho AS numeric)) AS tipo_grupo,
           a.codigo_conta_contabil, tulva_fis_pkg_conta_contabil.possui_filhos(a.codigo_conta_contabil) AS filhos,
           EXISTS (SELECT 1 FROM tulva_fis.conta_contabil_objeto_custo co
                     JOIN tulva_ger.objeto_custo o ON o.codigo_objeto_custo = co.codigo_objeto_custo
                    WHERE co.codigo_conta_contabil = CAST(:conta_empenho AS numeric)
                      AND co.codigo_objeto_custo = CAST(:objeto AS numeric) AND o.ativo = 1) AS objeto_da_conta,
           EXISTS (SELECT 1 FROM tulva_ger.empenho e
                     JOIN tulva_fis.conta_contabil cc ON cc.conta = e.codigo_empenho::text
                    WHERE e.codigo_empenho = CAST(:empenho AS numeric) AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1
                      AND )"_s + empresa + uR"(
                      AND tulva_fis_pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)"_s + referenciada + uR"() AS financeiro
      FROM (SELECT 1) um
      LEFT JOIN LATERAL (SELECT cc.codigo_conta_contabil FROM tulva_fis.conta_contabil cc
                          WHERE cc.conta = CAST(:conta AS varchar) AND )"_s + empresa + uR"(
                          ORDER BY cc.codigo_conta_contabil LIMIT 1) a ON true)"_s;
}

// The header's commitments the lookup offers: active and financial; under the unified chart
// (:unificado 1) only those whose code is a leaf account of the note's company or of a company it
// is a branch of.
QString SqlEmpenhosCabecalho()
{
    // The description comes first and the code second because PesquisaCabecalho returns column 2.
    // With :unificado 0 the first half of the OR is already true, so the account test filters
    // nothing.
    return uR"(
    SELECT /*PRG #1754*/ e.descricao AS "Descrição", e.codigo_empenho AS "Código"
      FROM tulva_ger.empenho e
     WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1
       AND (CAST(:unificado AS numeric) <> 1 OR EXISTS (
             SELECT 1 FROM tulva_fis.conta_contabil cc
              WHERE cc.conta = e.codigo_empenho::text AND )"_s + SqlContaDaEmpresa() + uR"(
                AND tulva_fis_pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0))
     ORDER BY e.descricao)"_s;
}

// The header's cost objects the lookup offers: the active ones; with :da_conta 1 (the unified
// chart's account has several) only those linked to the account.
const char* const kSqlObjetosCabecalho = R"(
    SELECT /*PRG #1754*/ o.descricao AS "Descrição", o.codigo_objeto_custo AS "Código"
      FROM tulva_ger.objeto_custo o
     WHERE o.ativo = 1
       AND (CAST(:da_conta AS numeric) <> 1 OR EXISTS (
             SELECT 1 FROM tulva_fis.conta_contabil_objeto_custo co
              WHERE co.codigo_conta_contabil = CAST(:codigo_conta_contabil AS numeric)
                AND co.codigo_objeto_custo = o.codigo_objeto_custo))
     ORDER BY o.descricao)";

// The amounts as the tab shows them ("1.234,50").
const QString kFormatoValor = u"#,##0.00"_s;

// Turns a null or unreadable date into nullopt, so the rules can tell "no date" from a real one
// without testing QDate validity themselves.
std::optional<QDate> Data(const QVariant& v)
{
    if (v.isNull() || !v.toDate().isValid()) return std::nullopt;
    return v.toDate();
}

} // namespace

// Stores a factory rather than a window: the cost window is built when the slot is called, with
// the detail window it belongs to. The functions here reach the finished window through
// JanelaCusto.
void RegistraJanelaCusto()
{
    SubJanelas().custo = [](TF_Nota_Entrada_Detalhe_Novo& detalhe) -> QDialog* {
        return new subforms::TF_Nota_Entrada_Detalhe_Custo_Novo(detalhe);
    };
}

// The order of the tests matters: the pointers are checked before they are used, and the dataset
// must be open before it is asked whether it is empty. A hidden tab counts as no documents,
// whatever the dataset holds.
bool TF_Nota_Entrada_Detalhe_Novo::PossuiDocumentosRelacionados()
{
    return tsDocumentosRelacionados && tsDocumentosRelacionados->isVisibleTo(this) && q_DocumentosRelacionados
           && q_DocumentosRelacionados->active() && !q_DocumentosRelacionados->isEmpty();
}

// Gives null while the cost window does not exist or is not a TF_DetailGrid2, so callers test the
// result before using it.
frame::TF_DetailGrid2* TF_Nota_Entrada_Detalhe_Novo::JanelaCusto() const
{
    return qobject_cast<frame::TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Custo_Novo.data());
}

// Creates the apportionment controls and connects buttons, grid and datasets to their handlers.
// The controls must be created first, since SpeedButton3 is connected further down.
void TF_Nota_Entrada_Detalhe_Novo::LigaDistribuicaoFinanceira()
{
    // The apportionment table beside the commands: its number, its description and the button
    // that applies it.
    if (auto* linha = qobject_cast<QBoxLayout*>(pnDistribuicaoFinanceiraTopo->layout())) {
        // With four entries, the last being the stretch, pos is 3: the new widgets take places 3,
        // 4 and 5 and the stretch moves to 6, so they stay beside the commands. An empty layout
        // starts at 0.
        const int pos = linha->count() > 0 ? linha->count() - 1 : 0; // before the stretch
        Edit2 = new QLineEdit(pnDistribuicaoFinanceiraTopo);
        Edit2->setObjectName(u"Edit2"_s);
        Edit2->setMaximumWidth(80);
        Label39 = new QLabel(pnDistribuicaoFinanceiraTopo);
        Label39->setObjectName(u"Label39"_s);
        SpeedButton3 = new QPushButton(u"Aplicar Tabela"_s, pnDistribuicaoFinanceiraTopo);
        SpeedButton3->setObjectName(u"SpeedButton3"_s);
        linha->insertWidget(pos, Edit2);
        linha->insertWidget(pos + 1, Label39);
        linha->insertWidget(pos + 2, SpeedButton3);
    }
    // The handlers report refusals by throwing, and an exception must not travel through Qt's
    // event loop, so each click runs inside platform::Guarded. A null button is skipped.
    const auto guardado = [this](QAbstractButton* b, void (TF_Nota_Entrada_Detalhe_Novo::*metodo)()) {
        if (!b) return;
        QObject::connect(b, &QAbstractButton::clicked, this, [this, metodo] { platform::Guarded([this, metodo] { (this->*metodo)(); }); });
    };
    guardado(b_AdicionaCusto, &TF_Nota_Entrada_Detalhe_Novo::b_AdicionaCustoClick);
    guardado(b_ModificaCusto, &TF_Nota_Entrada_Detalhe_Novo::b_ModificaCustoClick);
    guardado(b_ExcluiCusto, &TF_Nota_Entrada_Detalhe_Novo::b_ExcluiCustoClick);
    guardado(SpeedButton3, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton3Click);
    // The grid's double click presses the change command.
    QObject::connect(view_DistribuicaoCusto, &QAbstractItemView::doubleClicked, this, [this] {
        // Going through click() instead of calling the handler keeps the guard around it, and a
        // disabled button also disables the double click.
        if (b_ModificaCusto->isEnabled()) b_ModificaCusto->click();
    });
    Q_DistribuicaoCusto->afterInsert = [this](platform::Dataset&) { Q_DistribuicaoCustoAfterInsert(); };
    // Runs before a line is written; a refusal thrown from the handler is what keeps the line from
    // being posted.
    Q_DistribuicaoCusto->beforePost = [this](platform::Dataset&) { Q_DistribuicaoCustoBeforePost(); };
    Q_DistribuicaoCusto->afterScroll = [this](platform::Dataset&) { Q_DistribuicaoCustoAfterScroll(); };
    // The format is set on the field at each opening, and the views are then told to redraw with
    // it. The group's height follows because the number of lines may have changed.
    Q_DistribuicaoCusto->afterOpen = [this](platform::Dataset&) {
        if (platform::Field* f = Q_DistribuicaoCusto->findField(u"VALOR"_s)) f->displayFormat = kFormatoValor;
        emit DS_DistribuicaoCusto->dataChanged();
        AjustaAlturaGrupoCusto();
    };
    Q_Total_Custo->afterOpen = [this](platform::Dataset&) { Q_Total_CustoAfterOpen(); };
    // The header's commitment and cost object on "Contábil".
    DBEdit23 = findChild<platform::DBEdit*>(u"DBEdit23"_s);
    // This box is found by its object name and may be missing, hence the null tests here and in
    // b_empenhoClick.
    if (DBEdit23) DBEdit23->onExit = [this](QWidget&) { DBEdit23Exit(); };
    DBEdit24->onExit = [this](QWidget&) { DBEdit24Exit(); };
    guardado(b_empenho, &TF_Nota_Entrada_Detalhe_Novo::b_empenhoClick);
    guardado(b_objeto_custo, &TF_Nota_Entrada_Detalhe_Novo::b_objeto_custoClick);
}

// The exit handlers ask this first, so moving through the boxes of a note that is only being
// viewed neither writes a description nor raises a warning.
bool TF_Nota_Entrada_Detalhe_Novo::CabecalhoEmEdicao()
{
    const platform::DatasetState s = nota().state();
    return s == platform::DatasetState::Edit || s == platform::DatasetState::Insert;
}

// Refreshes the description beside the code, then warns about a commitment that is inactive or not
// enabled for financial use. b_empenhoClick calls it too, so typed and searched codes meet the
// same checks.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit23Exit()
{
    if (!CabecalhoEmEdicao()) return;
    platform::Connection& banco = nota().database()->connection();
    const QVariant codigo = valor("CODIGO_EMPENHO");
    // The lookup comes before the empty test on purpose: a cleared code must also renew the
    // description, or the former commitment's text would stay beside an empty box.
    if (platform::Field* d = nota().findField(u"DESCRICAO_EMPENHO"_s))
        d->setValue(frame::BuscaValor(banco, u"TULVA_ger.Empenho"_s, u"Descricao"_s, u"Codigo_Empenho"_s, codigo));
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) return;
    const bool unificado = plano_contas_unificado == 1;
    if (unificado) verifica_conta_contabil(codigo);
    // A code that does not exist passes here; the save refuses it under the unified chart.
    const platform::Result r = banco.exec(
        u"SELECT /*PRG #1754*/ e.ativo, e.tipo_empenho_financeiro FROM tulva_ger.empenho e WHERE e.codigo_empenho = CAST(:codigo AS numeric)"_s,
        {{u"codigo"_s, codigo}});
    if (r.rowCount() == 0) return;
    // Only an explicit 0 is refused; a null flag passes. The wording follows the mode, since under
    // the unified chart the commitment code is at the same time an account.
    if (!r.value(0, 0).isNull() && r.value(0, 0).toInt() == 0)
        frame::MostraRecusa(this, {unificado ? u"Conta Contábil Desativada!!"_s : u"Empenho Desativado!!"_s, {}, u"DBEdit23"_s,
                                   QMessageBox::Warning});
    if (!r.value(0, 1).isNull() && r.value(0, 1).toInt() == 0)
        frame::MostraRecusa(this, {unificado ? u"Conta Contábil não ativada para Financeiro!!"_s
                                             : u"Empenho não ativado para Financeiro!!"_s,
                                   {}, u"DBEdit23"_s, QMessageBox::Warning});
}

// Works like DBEdit23Exit for the cost object but is stricter: here a null active flag is refused
// as well, not only a 0.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit24Exit()
{
    if (!CabecalhoEmEdicao()) return;
    platform::Connection& banco = nota().database()->connection();
    const QVariant codigo = valor("CODIGO_OBJETO_CUSTO");
    if (platform::Field* d = nota().findField(u"DESCRICAO_OBJETO_CUSTO"_s))
        d->setValue(frame::BuscaValor(banco, u"TULVA_GER.Objeto_Custo"_s, u"Descricao"_s, u"Codigo_Objeto_Custo"_s, codigo));
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) return;
    // A code that does not exist counts as inactive.
    const QVariant ativo = frame::BuscaValor(banco, u"TULVA_GER.Objeto_Custo"_s, u"Ativo"_s, u"Codigo_Objeto_Custo"_s, codigo);
    if (ativo.isNull() || ativo.toInt() == 0)
        frame::MostraRecusa(this, {u"Objeto de Custo não esta Ativo!!"_s, {}, u"DBEdit24"_s, QMessageBox::Warning});
}

namespace {

// A header lookup: the dialog over the statement with its values bound, column 2 (the code) of
// the chosen row, Null when nothing was chosen.
QVariant PesquisaCabecalho(QWidget* janela, const char* nome, const QString& sql, const platform::Params& parametros)
{
    // The dialog lives on the stack and is gone when the function returns, so the choice is
    // carried out in a separate QVariant.
    frame::TF_PesquisaGlobal pesquisa(janela);
    pesquisa.setObjectName(QString::fromLatin1(nome));
    pesquisa.Query->setSql(sql);
    // The values are bound after the statement is set and before the dialog opens, which is when
    // the query needs them.
    for (const platform::Param& p : parametros.items()) pesquisa.Query->bind(p.name, p.value);
    // Ties this helper to its statements: the code must remain their second column, or the
    // description would be written into the code field.
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = false;
    QVariant escolhido;
    pesquisa.Open(escolhido);
    return escolhido;
}

} // namespace

// Searches a commitment and writes it to the header. The mode is bound as 1 or 0 because the
// statement compares it as a number.
void TF_Nota_Entrada_Detalhe_Novo::b_empenhoClick()
{
    if (DBEdit23 && DBEdit23->isEnabled() && DBEdit23->isVisibleTo(this)) DBEdit23->setFocus(Qt::OtherFocusReason);
    const QVariant escolhido = PesquisaCabecalho(this, "F_PesquisaEmpenho", SqlEmpenhosCabecalho(),
                                                 {{u"unificado"_s, plano_contas_unificado == 1 ? 1 : 0},
                                                  {u"empresa"_s, valor("CODIGO_EMPRESA")}});
    if (platform::isNull(escolhido)) return;
    platform::Query& n = nota();
    // Edit mode is needed for the write and also for the check that follows: DBEdit23Exit returns
    // at once when the header is not being edited.
    if (!n.editing()) n.edit();
    n.field(u"CODIGO_EMPENHO"_s).setValue(escolhido);
    // The same checks and account decision as leaving the box.
    DBEdit23Exit();
}

// Offers the cost objects for the header, narrowed to the commitment's account where that account
// admits several.
void TF_Nota_Entrada_Detalhe_Novo::b_objeto_custoClick()
{
    if (DBEdit24->isEnabled() && DBEdit24->isVisibleTo(this)) DBEdit24->setFocus(Qt::OtherFocusReason);
    const bool unificado = plano_contas_unificado == 1;
    // Read again at each click so that contaContabil_ describes the commitment now in the note and
    // not one checked earlier.
    if (unificado) verifica_conta_contabil(valor("CODIGO_EMPENHO"));
    // A count of 2 limits the list to the objects linked to the account; with 0 or 1, or outside
    // the unified chart, every active object is offered.
    const bool daConta = unificado && contaContabil_.possuiObjetoCusto > 1;
    const QVariant escolhido = PesquisaCabecalho(this, "F_PesquisaObjetoCusto", QString::fromUtf8(kSqlObjetosCabecalho),
                                                 {{u"da_conta"_s, daConta ? 1 : 0},
                                                  {u"codigo_conta_contabil"_s, contaContabil_.codigoContaContabil}});
    if (platform::isNull(escolhido)) return;
    platform::Query& n = nota();
    if (!n.editing()) n.edit();
    n.field(u"CODIGO_OBJETO_CUSTO"_s).setValue(escolhido);
    DBEdit24Exit();
}

// The configured date is read from the database at each call, so a change in the configuration
// counts at the next command. Adding a line and applying a table both start with this check.
std::optional<frame::Recusa> TF_Nota_Entrada_Detalhe_Novo::RecusaDataCustoDaNota()
{
    return RecusaDataSistemaCusto(Data(frame::LeConfig(nota().database()->connection(), u"DATA_SISTEMA_CUSTO_NE"_s)),
                                  Data(valor("DATA_ENTRADA")));
}

// Saves pending header changes before the distribution is touched, so that lines and totals are
// worked out against stored data. A header that is not in edit needs nothing and is left as it is.
void TF_Nota_Entrada_Detalhe_Novo::GravaCabecalhoAntesDaDistribuicao()
{
    platform::Query& n = nota();
    if (!n.editing()) return;
    try {
        Grava();
    } catch (const platform::Abort&) {
        // Abort is caught ahead of the general handler so that it passes on unchanged; otherwise
        // the user could get a second message for a stop already reported.
        throw;
    } catch (const std::exception& e) {
        // The header stays as typed, back in edit (the save gives it back); the change stops.
        platform::Messages::padrao(QString::fromUtf8(e.what()), QMessageBox::Warning, QMessageBox::Ok, u"Atenção"_s);
        // The error has been shown by now, so it is turned into an Abort: the calling command
        // stops without reporting it again.
        throw platform::Abort();
    }
    // The header was in edit on entry, and the user goes on typing after the line is added, so the
    // state is restored after a successful save.
    n.edit();
}

// Adds a line in a fixed order: date check, header save, fresh totals, balance check, then the
// cost window. Checking the balance before the save would use totals that the pending header
// changes may alter.
void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaCustoClick()
{
    frame::TF_DetailGrid2* janela = JanelaCusto();
    if (!b_AdicionaCusto->isEnabled() || !janela) return;
    if (const auto r = RecusaDataCustoDaNota()) frame::MostraRecusa(this, *r);
    GravaCabecalhoAntesDaDistribuicao();
    ReabreTotalCusto();
    const bool linhas = Q_Total_Custo->active() && !Q_Total_Custo->isEmpty();
    // Amounts are taken as Currency and not as double, so the balance test does not stumble over
    // binary fractions. Without a totals row both amounts are zero.
    const platform::Currency aDistribuir =
        linhas ? platform::Currency::fromVariant(Q_Total_Custo->field(u"A_DISTRIBUIR"_s).value()) : platform::Currency();
    const platform::Currency distribuido =
        linhas ? platform::Currency::fromVariant(Q_Total_Custo->field(u"VALOR_DISTRIBUIDO"_s).value()) : platform::Currency();
    if (const auto r = items::ConfereNovaLinha(aDistribuir, distribuido)) frame::MostraRecusa(this, *r);
    // Starting the new record fires Q_DistribuicaoCustoAfterInsert, which supplies the key, the
    // origin and the proposed amount.
    janela->NovoRegistro(*Q_DistribuicaoCusto);
    // The totals are read again once the window is done, since the line may have been posted or
    // given up.
    ReabreTotalCusto();
}

// Collects the user's two permissions and the payment approval setting afresh for each command, so
// the rule that uses them needs no database access.
DireitosDistribuicao TF_Nota_Entrada_Detalhe_Novo::DireitosDaDistribuicao()
{
    platform::Connection& banco = nota().database()->connection();
    DireitosDistribuicao d;
    d.permiteExcluirDistribFin = frame::PermissaoFuncionario(banco, u"PERMITE_EXCLUIR_DISTRIB_FIN"_s);
    d.alterarDistribuicao = frame::PermissaoFuncionario(banco, u"ALTERAR_DISTRIBUICAO"_s);
    d.aprovacaoPagamento = frame::LeConfig(banco, u"APROVACAO_PAGAMENTO"_s).toInt();
    return d;
}

QList<TituloDistribuicao> TF_Nota_Entrada_Detalhe_Novo::TitulosDaDistribuicao() const
{
    // Every payable row of the note, read in place: the grid's current title does not move.
    QList<TituloDistribuicao> titulos;
    // A closed dataset gives an empty list, which the permission rule receives as a note without
    // payables.
    if (!Q_Titulo_Pagar->active()) return titulos;
    // Either column may be absent from the query; the matching text then stays empty instead of
    // failing.
    const platform::Field* situacao = Q_Titulo_Pagar->findField(u"SITUACAO_APROVACAO"_s);
    const platform::Field* origem = Q_Titulo_Pagar->findField(u"ORIGEM"_s);
    for (int i = 0; i < Q_Titulo_Pagar->recordCount(); ++i) {
        TituloDistribuicao t;
        if (situacao) t.situacaoAprovacao = Q_Titulo_Pagar->valueAt(i, *situacao).toString().trimmed();
        if (origem) t.origem = Q_Titulo_Pagar->valueAt(i, *origem).toString().trimmed();
        titulos.append(t);
    }
    return titulos;
}

// Changes the current line. Lines that come from the items are refused first, then the button's
// state and the user's rights are tested, and only then is the header saved and the cost window
// opened.
void TF_Nota_Entrada_Detalhe_Novo::b_ModificaCustoClick()
{
    frame::TF_DetailGrid2* janela = JanelaCusto();
    if (!janela || !Q_DistribuicaoCusto->active() || Q_DistribuicaoCusto->isEmpty()) return;
    platform::Connection& banco = nota().database()->connection();
    const QVariant empenho = Q_DistribuicaoCusto->field(u"CODIGO_EMPENHO"_s).value();
    // Returns 1 when the same commitment also appears in the note's item distribution and null
    // otherwise. The match is by note and commitment, not by the line's own id, so a line typed by
    // hand with such a commitment is refused too.
    const QVariant doItem = banco.scalar(uR"(
        SELECT /*PRG #1754*/ 1 FROM tulva_mat.nota_entrada_custo c
         WHERE c.sequencial_nota_entrada = CAST(:nota AS numeric) AND c.codigo_empenho = CAST(:empenho AS numeric)
           AND EXISTS (SELECT 1 FROM tulva_mat.objeto_custo_item_entrada o
                        WHERE o.sequencial_nota_entrada = c.sequencial_nota_entrada AND o.codigo_empenho = c.codigo_empenho)
         LIMIT 1)"_s,
        {{u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}, {u"empenho"_s, empenho}});
    if (!doItem.isNull())
        frame::MostraRecusa(this, {u"Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição "
                                   u"do item. Por favor, altere a distribuição pelo item !"_s,
                                   {}, {}, QMessageBox::Information});
    // The second sign of an item-born line: origin A. Lines inserted in this window get M and
    // pass.
    if (Q_DistribuicaoCusto->field(u"ORIGEM"_s).asString() == u"A"_s)
        frame::MostraRecusa(this, {u"Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição "
                                   u"do item.\nCaso deseje alterá-lo, verifique as configurações de Conta Contábil e Objeto de "
                                   u"Custo do Material!"_s,
                                   {}, {}, QMessageBox::Information});
    // Tested after the two origin refusals, so that their explanation is given before a disabled
    // button ends the method silently.
    if (!b_ModificaCusto->isEnabled()) return;
    NotaGeradaPorXML = false;
    if (const auto r = PermissaoDistribuicaoNota(AcaoDistribuicao::Alterar, DireitosDaDistribuicao(), TitulosDaDistribuicao()))
        frame::MostraRecusa(this, *r);
    // In status F the header is not saved first; in any other status pending changes are stored
    // before the line opens.
    if (situacao() != u"F") GravaCabecalhoAntesDaDistribuicao();
    if (auto* custo = qobject_cast<subforms::TF_Nota_Entrada_Detalhe_Custo_Novo*>(janela)) custo->vchecaFormShow = false;
    janela->AlteraRegistro(*Q_DistribuicaoCusto);
    ReabreTotalCusto();
}

// Deletes the current line after the permission check. The line's origin is not tested here: that
// is left to the button's state, which Q_DistribuicaoCustoAfterScroll sets from it. The header is
// not saved beforehand either.
void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiCustoClick()
{
    frame::TF_DetailGrid2* janela = JanelaCusto();
    if (!b_ExcluiCusto->isEnabled() || !janela || !Q_DistribuicaoCusto->active() || Q_DistribuicaoCusto->isEmpty()) return;
    if (const auto r = PermissaoDistribuicaoNota(AcaoDistribuicao::Excluir, DireitosDaDistribuicao(), TitulosDaDistribuicao()))
        frame::MostraRecusa(this, *r);
    janela->ExcluiRegistro(*Q_DistribuicaoCusto);
    ReabreTotalCusto();
}

// Prepares a new line before the user sees it. Key and note are set here so that the line is
// already tied to its note when it is posted.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterInsert()
{
    platform::Query& q = *Q_DistribuicaoCusto;
    platform::Connection& banco = nota().database()->connection();
    q.field(u"ID_NOTA_ENTRADA_CUSTO"_s).setValue(frame::ProximoSequencial(banco, u"TULVA_MAT.SQ_NOTA_ENTRADA_CUSTO"_s));
    q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(valor("SEQUENCIAL_NOTA_ENTRADA"));
    // M marks a line entered by hand; the tests for A in b_ModificaCustoClick and
    // Q_DistribuicaoCustoAfterScroll therefore leave it open to change and deletion.
    q.field(u"ORIGEM"_s).setValue(u"M"_s);
    // Must come before the proposal below, which takes its amount from this reading: if
    // A_DISTRIBUIR reads 600, VALOR starts at 600.
    ReabreTotalCusto();
    // The whole balance still to distribute is proposed.
    if (Q_Total_Custo->active() && !Q_Total_Custo->isEmpty())
        q.field(u"VALOR"_s).setValue(Q_Total_Custo->field(u"A_DISTRIBUIR"_s).value());
}

// Gathers the facts about the line and leaves the decision to ConfereLinhaDistribuicao, which
// needs neither window nor database. The only field written is the account code, after the line
// has passed.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoBeforePost()
{
    platform::Query& q = *Q_DistribuicaoCusto;
    platform::Connection& banco = nota().database()->connection();
    // Null and blank both become an empty string, so the checks below have one form of "not filled
    // in" to deal with.
    const auto texto = [&q](const char* c) {
        const QVariant v = q.field(QString::fromLatin1(c)).value();
        return v.isNull() ? QString() : v.toString().trimmed();
    };
    auto* custo = qobject_cast<subforms::TF_Nota_Entrada_Detalhe_Custo_Novo*>(JanelaCusto());
    FatosLinhaDistribuicao f;
    // The mode is the cost window's, read as it showed the line.
    f.unificado = (custo ? custo->plano_contas_unificado : plano_contas_unificado) == 1;
    f.codigoEmpenho = texto("CODIGO_EMPENHO");
    f.temObjeto = !texto("CODIGO_OBJETO_CUSTO").isEmpty();
    f.conta = texto("CONTA");
    // Has to be read before verifica_conta_contabil runs on the cost window below, because that
    // call renews the same account state and the previous count would be lost.
    f.possuiObjetoCustoAnterior = custo ? custo->Q_ContaContabil().possuiObjetoCusto : 0;
    // The commitment's account under the unified chart (read again through the cost window, which
    // also sets its cost-object box): what it admits of cost objects.
    frame::ContaContabil conta;
    // Outside the unified chart conta keeps its default values, and those are what the rule and
    // the statement receive.
    if (f.unificado) {
        if (custo) {
            custo->verifica_conta_contabil(q.field(u"CODIGO_EMPENHO"_s).value());
            conta = custo->Q_ContaContabil();
        } else {
            // Without the cost window the account is read directly for the note's company; there
            // is no cost-object box to adjust.
            conta = frame::VerificaContaContabil(banco, q.field(u"CODIGO_EMPENHO"_s).value(), valor("CODIGO_EMPRESA"));
        }
    }
    f.possuiObjetoCusto = conta.possuiObjetoCusto;
    f.possuiCentroCusto = conta.possuiCentroCusto;
    // An empty account is bound as null, so the statement finds no account and contaEncontrada
    // stays false, instead of a search for an account with an empty number.
    const platform::Result r = banco.exec(SqlFatosLinha(),
                                          {{u"unificado"_s, f.unificado ? 1 : 0},
                                           {u"empenho"_s, q.field(u"CODIGO_EMPENHO"_s).value()},
                                           {u"objeto"_s, q.field(u"CODIGO_OBJETO_CUSTO"_s).value()},
                                           {u"conta"_s, f.conta.isEmpty() ? QVariant() : QVariant(f.conta)},
                                           {u"conta_empenho"_s, conta.codigoContaContabil},
                                           {u"empresa"_s, valor("CODIGO_EMPRESA")},
                                           {u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")},
                                           {u"referenciada"_s, NotaReferenciada()}});
    if (r.rowCount() > 0) {
        // The indexes follow the select list of SqlFatosLinha: permission, group type, account
        // code, children, object of the account, financial commitment.
        f.objetoEmpenhoPermitido = r.value(0, 0).toBool();
        f.tipoGrupoEmpenho = r.value(0, 1).toString().trimmed();
        f.contaEncontrada = !r.value(0, 2).isNull();
        f.codigoContaContabil = r.value(0, 2);
        // With no account found the value is null, reads as 0 and so does not count as an account
        // with children.
        f.contaComFilhos = r.value(0, 3).toInt() == 1;
        f.objetoDaConta = r.value(0, 4).toBool();
        f.empenhoFinanceiro = r.value(0, 5).toBool();
    }
    const ResultadoLinhaDistribuicao res = ConfereLinhaDistribuicao(f);
    // The refusal is raised as an exception because returning normally from a before-post handler
    // would let the line be written.
    if (res.recusa) frame::LevantaRecusa(*res.recusa);
    // Written only once the line is accepted. When no account was typed, the column keeps the
    // value it had.
    if (!f.conta.isEmpty()) q.field(u"CODIGO_CONTA_CONTABIL"_s).setValue(f.codigoContaContabil);
}

// Runs at each change of line to renew the totals and match the delete commands to the line's
// origin. In status F it returns at once and leaves the commands as they stand.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterScroll()
{
    if (situacao() == u"F") return;
    ReabreTotalCusto();
    // Emptiness is tested first because without a line there is no origin to read; an empty grid
    // counts as not automatic.
    const bool automatica = !Q_DistribuicaoCusto->isEmpty() && Q_DistribuicaoCusto->field(u"ORIGEM"_s).asString() == u"A"_s;
    b_ExcluiCusto->setEnabled(!automatica);
    MenuItem5->setEnabled(!automatica);
    // Comes last so that its decision about the commands prevails over the enabling just done.
    TravaComandosSemSubJanela();
}

// Each opening of the totals ends here, so rereading them is enough to bring the payables' buttons
// into line with the new balance.
void TF_Nota_Entrada_Detalhe_Novo::Q_Total_CustoAfterOpen()
{
    for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
        if (platform::Field* f = Q_Total_Custo->findField(QString::fromLatin1(c))) f->displayFormat = kFormatoValor;
    // The totals' boxes show the values again in the format just given.
    emit DS_Total_Custo->dataChanged();
    AplicaBotoesTitulosPelaDistribuicao();
}

// Builds the state the rules need from configuration, header and totals, and returns which
// payables' commands to allow. It also records the outcome in notaDistribuida_, so a call has an
// effect even when the result is not used.
std::optional<BotoesTitulosDistribuicao> TF_Nota_Entrada_Detalhe_Novo::BotoesTitulosDaDistribuicao()
{
    EstadoDistribuicaoNota e;
    e.dataSistemaCusto = Data(frame::LeConfig(nota().database()->connection(), u"DATA_SISTEMA_CUSTO_NE"_s));
    e.dataEntrada = Data(valor("DATA_ENTRADA"));
    const bool linhas = Q_Total_Custo->active() && !Q_Total_Custo->isEmpty();
    // Without a totals row nothing has been distributed yet, so the note's full value counts as
    // open: a note of 500 gives a balance of 500, not 0.
    e.aDistribuir = linhas ? platform::Currency::fromVariant(Q_Total_Custo->field(u"A_DISTRIBUIR"_s).value())
                           : platform::Currency::fromVariant(valor("VALOR_TOTAL"));
    e.situacao = situacao();
    e.obrigatorioTituloPagar = vObrigatorioTituloPagar;
    e.creditoIcmsAtivoPermanente = v_credito_icms_ativo_permanente;
    notaDistribuida_ = NotaDistribuida(e);
    return BotoesTitulosPelaDistribuicao(e);
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaBotoesTitulosPelaDistribuicao()
{
    const std::optional<BotoesTitulosDistribuicao> b = BotoesTitulosDaDistribuicao();
    // No value means that the rules have no say in this state, and the buttons keep the settings
    // they had.
    if (!b) return;
    b_add_vencimento->setEnabled(b->adiciona);
    b_modifica_vencimento->setEnabled(b->modifica);
    b_exclui_vencimento->setEnabled(b->exclui);
    // The grid stays enabled whatever the buttons allow, so the titles can still be looked
    // through.
    view_Titulos->setEnabled(true);
    // The menu items copy the buttons' actual state after the lines above, so both ways to a
    // command agree. An item that does not exist is skipped.
    for (auto [item, botao] : {std::pair{Adiciona2, b_add_vencimento}, std::pair{Modifica2, b_modifica_vencimento},
                               std::pair{Exclui2, b_exclui_vencimento}})
        if (item) item->setEnabled(botao->isEnabled());
}

// Measures the parts of the group and lets AlturaGrupoDistribuicao turn them into a height, so the
// group follows its number of lines within the tab. It returns early while the group or the tab
// does not exist.
void TF_Nota_Entrada_Detalhe_Novo::AjustaAlturaGrupoCusto()
{
    if (!GrCusto || !TabSheetCusto) return;
    platform::DBGrid& grade = *view_DistribuicaoCusto;
    MedidasGrupoDistribuicao m;
    m.alturaAba = TabSheetCusto->height();
    // A closed dataset counts as no lines, so the group can be measured before the first opening.
    m.linhas = Q_DistribuicaoCusto->active() ? Q_DistribuicaoCusto->recordCount() : 0;
    m.cabecalho = grade.horizontalHeader()->sizeHint().height();
    // A hidden command panel contributes no height, and the count of parts below leaves it out as
    // well.
    m.painelSuperior = pnDistribuicaoFinanceiraTopo->isVisibleTo(GrCusto) ? pnDistribuicaoFinanceiraTopo->sizeHint().height() : 0;
    m.painelInferior = pnTotaisDistribuicao->sizeHint().height();
    m.linha = grade.verticalHeader()->defaultSectionSize();
    // Around the rows: the group's title and margins, the room between its three parts, the
    // grid's frame and its footer, one row high.
    const int vistos = 1 + (m.painelSuperior > 0 ? 1 : 0) + 1;
    const QMargins grupo = GrCusto->contentsMargins();
    // The footer is counted as one more row height, and only when the grid has one.
    m.moldura = grupo.top() + grupo.bottom() + 2 * grade.frameWidth() + (grade.footer() ? m.linha : 0);
    if (QLayout* l = GrCusto->layout()) {
        const QMargins dentro = l->contentsMargins();
        // Gaps lie between parts, hence one fewer than the parts: with the command panel shown
        // there are 3 parts and 2 gaps, so a spacing of 6 adds 12; with it hidden, 6. A layout may
        // report a spacing of -1, which max turns into 0.
        m.moldura += dentro.top() + dentro.bottom() + std::max(0, l->spacing()) * (vistos - 1);
    }
    GrCusto->setFixedHeight(AlturaGrupoDistribuicao(m));
    // The payables move under the group at once, not at the next layout pass.
    if (QLayout* l = TabSheetCusto->layout()) l->activate();
}

// Fills the distribution from an apportionment table through a database procedure. The date check
// and the header save come first, as when a single line is added, because the procedure works on
// the stored note.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton3Click()
{
    if (const auto r = RecusaDataCustoDaNota()) frame::MostraRecusa(this, *r);
    GravaCabecalhoAntesDaDistribuicao();
    const QString tabela = Edit2->text().trimmed();
    // An empty box ends the command quietly, but only after the header has been saved.
    if (tabela.isEmpty()) return;
    bool numero = false;
    // The number is checked here so that a text such as "12x" is refused in the window and never
    // reaches the procedure's numeric cast.
    const double id = tabela.toDouble(&numero);
    if (!numero) frame::MostraRecusa(this, {u"Tabela de rateio inválida!"_s, {}, u"Edit2"_s, QMessageBox::Warning});
    // The question shows the description in Label39, so the user confirms the table by its text;
    // anything but Yes leaves before the transaction starts.
    if (platform::Messages::padrao(u"Deseja incluir a Distribuição Financeira com base na Tabela "_s + Label39->text() + u"?"_s,
                                   QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The table's lines and the grid's reread in one unit: a failure leaves the distribution as it
    // was and the grid as it stood.
    platform::Connection& banco = nota().database()->connection();
    platform::Transaction unidade(banco);
    banco.execute(u"CALL /*PRG #1754*/ tulva_ger_pkg_tabela_rateio_item.incluir_nota_entrada_custo("
                  u"CAST(:p_id_tabela_rateio AS numeric), CAST(:p_sequencial_nota_entrada AS numeric))"_s,
                  {{u"p_id_tabela_rateio"_s, id}, {u"p_sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}});
    // The query is closed, bound to the note and opened again to bring in the lines the procedure
    // wrote. This happens before the commit, on the same connection, so the uncommitted lines are
    // already visible to it.
    Q_DistribuicaoCusto->close();
    Q_DistribuicaoCusto->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
    unidade.commit();
    // Left until after the commit, so that the totals and the payables' buttons reflect the
    // distribution as stored.
    ReabreTotalCusto();
}

} // namespace tulva::entry_notes::detail
