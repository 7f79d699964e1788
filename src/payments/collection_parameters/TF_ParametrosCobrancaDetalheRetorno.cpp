// The account detail window's "Retorno" tab: the credit account, the settlement date, the return
// file's rules, the pledged collection per wallet and the settlement per wallet.
#include "payments/collection_parameters/TF_ParametrosCobrancaDetalhe.h"

#include "payments/collection_parameters/TF_ParametrosCobranca.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QGroupBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

namespace tulva::payments {

namespace {

// The credit account lookup: any company's accounts, active or not.
const char* const kSqlContasCredito = R"(
    SELECT cc.numero_conta AS "Conta", cc.nome AS "Nome", a.nome AS "Agência", cc.sequencial_conta_corrente AS "ID"
      FROM tulva_fin.conta_corrente cc
      JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia)";

// A null value reads as an empty string, so a missing account number and a blank one compare as
// equal in the checks that use it.
QString Texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// A lookup of the one-window search dialog: its word search, the first column as the result.
QVariant PesquisaSimples(const QString& sql, const platform::Params& parametros = {}, int coluna = 1)
{
    // The column counts from 1, so the default returns the code that the wallet, write-off type
    // and history lookups select first, and the settlement account lookup passes 3 to get its ID
    // column. The callers treat a null result as nothing chosen and leave the row alone.
    return frame::PesquisaPalavra(sql, parametros, coluna);
}

// True only for a row that was appended and not yet posted. The lookups of both grids test it
// first, so they fill new rows and do nothing on a stored one.
bool EmInsercao(const platform::Dataset& d) { return d.state() == platform::DatasetState::Insert; }

// The wallet lookup of both grids' code columns.
QVariant PesquisaCarteira()
{
    // The search dialog supplies :wordsearch. The coalesce matters because NULL LIKE anything is
    // not true: without it a wallet that has no description could not be listed by any search, not
    // even one that accepts every text.
    return PesquisaSimples(QStringLiteral(R"(
        SELECT codigo_carteira AS "Código Carteira", descricao AS "Descrição"
          FROM tulva_fin.carteira WHERE upper(coalesce(descricao, '')) LIKE :wordsearch)"));
}

// A grid's row removed once the user says so.
void ExcluiLinhaConfirmada(platform::Dataset& d)
{
    // With no row there is nothing to ask about, so an empty grid's remove button ends here
    // without the question.
    if (d.isEmpty()) return;
    // The answer is final. Both grids hook their afterDelete to a write, so the row leaves the
    // database as soon as it is removed, with no later step of this tab to take it back.
    if (platform::Messages::padrao(QStringLiteral("Deseja excluir esse registro?"), QMessageBox::Question,
                                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        d.remove();
}

} // namespace

// Builds the tab in three passes: the controls and their queries, then the datasets' events, then
// the wiring of buttons, edits and shortcuts. The order matters because the later passes use the
// member pointers that the first one fills. No query is opened here; Pr_AbreGradesRetorno does
// that with the account's key.
void TF_ParametrosCobrancaDetalhe::montaRetorno(platform::FormBuilder& ui, platform::Area& aba)
{
    using platform::Arrange, platform::at, platform::grow;
    platform::DataSource* ds = DS_MainTable_;
    // Ties a control to a column of the main dataset's current row. The lambda copies the data
    // source pointer, so DS_MainTable_ must already be set when the tab is built.
    const auto campo = [ds](const char* nome) { return platform::Bound{ds, QString::fromLatin1(nome)}; };

    platform::Area topo = aba.panel(QStringLiteral("PNL_Retorno"), Arrange::GridCaptionsAbove);
    DBEContaCreditoRetorno = topo.edit(QStringLiteral("DBEContaCreditoRetorno"), campo("NUMERO_CONTA_CREDITO"),
                                       QStringLiteral("Conta Crédito"), at(1, 0));
    B_ContaCreditoRetorno = topo.button(QStringLiteral("B_ContaCreditoRetorno"), QStringLiteral("..."), at(1, 1));
    DBTNomeContaCredito = topo.edit(QStringLiteral("DBTNomeContaCredito"), campo("NOME_CONTA_CREDITO"), {}, at(1, 2));
    DBTNomeContaCredito->setReadOnly(true);
    CXDBRDG_BaixarTituloCom = topo.radioGroup(QStringLiteral("CXDBRDG_BaixarTituloCom"), campo("RETORNO_DATA_BAIXA_TITULO"),
                                              QStringLiteral("Baixar o Título Com"), {}, at(0, 3, 2, 1));
    // Captions and stored values are matched by position: the first choice writes C and the second
    // writes D. Reordering one list without the other would change the meaning of the rows already
    // stored.
    CXDBRDG_BaixarTituloCom->setItems({QStringLiteral("Data Crédito na Conta"), QStringLiteral("Data Movimentação Bancária")},
                                      {QStringLiteral("C"), QStringLiteral("D")});
    topo.stretchColumn(2);

    PGC_Retorno = aba.tabs(QStringLiteral("PGC_Retorno"), grow());
    platform::Area arquivo = aba.page(PGC_Retorno, QStringLiteral("TBS_ArquivoRetorno"), QStringLiteral("Arquivo"), Arrange::Column);
    platform::Area painel = arquivo.panel(QStringLiteral("PNL_ArquivoRetorno"), Arrange::GridCaptionsAbove);
    PNL_ArquivoRetorno = painel.widget();
    DBEProcessaRetorno = painel.edit(QStringLiteral("DBEProcessaRetorno"), campo("RETORNO_COBRANCA_ELETRONICA"),
                                     QStringLiteral("Processa Retorno"), at(1, 0, 1, 2));
    ckbValidaExtensaoRetorno = painel.checkBox(QStringLiteral("ckbValidaExtensaoRetorno"), campo("VALIDA_PREFIXO_EXT_RETORNO"),
                                               QStringLiteral("Validar Prefixo e Extensão do Arquivo"), at(2, 0, 1, 2));
    // The tick box stays outside this group and the prefix and extension go inside it. Switching
    // the group off therefore leaves the box usable, so the user can tick it again.
    platform::Area regras = painel.group(QStringLiteral("grpValidaExtensaoRetorno"), {}, Arrange::GridCaptionsAbove, at(3, 0, 1, 2));
    grpValidaExtensaoRetorno = regras.as<QGroupBox>();
    DBEPrefixoRetorno = regras.edit(QStringLiteral("DBEPrefixoRetorno"), campo("PREFIXO_RETORNO"), QStringLiteral("Prefixo"), at(1, 0));
    DBEExtensaoRetorno = regras.edit(QStringLiteral("DBEExtensaoRetorno"), campo("EXTENSAO_RETORNO"), QStringLiteral("Extensão"), at(1, 1));
    painel.stretchColumn(1);
    arquivo.stretch();

    platform::Area caucao = aba.page(PGC_Retorno, QStringLiteral("TBS_CobrancaCaucionada"), QStringLiteral("Cobrança Caucionada"),
                                     Arrange::Column);
    // Like the tick box of the file's rules, this one stands outside the group it controls, so it
    // can still be ticked while the group is disabled.
    DBCHK_CobrancaCaucioada = caucao.checkBox(QStringLiteral("DBCHK_CobrancaCaucioada"), campo("COBRANCA_CAUCIONADA"),
                                              QStringLiteral("Cobrança Caucionada"));
    platform::Area grupo = caucao.group(QStringLiteral("GBX_CobrancaCaucionada"), {}, Arrange::Column, grow());
    GBX_CobrancaCaucionada = grupo.as<QGroupBox>();
    platform::Area tipo = grupo.panel(QStringLiteral("PNL_CobrancaCaucionada"), Arrange::GridCaptionsAbove);
    PNL_CobrancaCaucionada = tipo.widget();
    CXDBRDG_TipoCobrancaCaucionada = tipo.radioGroup(QStringLiteral("CXDBRDG_TipoCobrancaCaucionada"), campo("TIPO_COBRANCA_CAUCIONADA"),
                                                     QStringLiteral("Tipo Cobrança"), {}, at(0, 0, 2, 1));
    // The position counts as well as the value: CXDBRDG_TipoCobrancaCaucionadaClick reads the item
    // index and takes 0 as "Por Conta". The stored letters are C for index 0 and A for index 1.
    CXDBRDG_TipoCobrancaCaucionada->setItems({QStringLiteral("Por Conta"), QStringLiteral("Por Carteira")},
                                             {QStringLiteral("C"), QStringLiteral("A")});
    DBE_DiasCobrancaCaucionada = tipo.edit(QStringLiteral("DBE_DiasCobrancaCaucionada"), campo("DIAS_CREDITO_CAUCIONADA"),
                                           QStringLiteral("Dias"), at(1, 1));
    tipo.stretchColumn(2);
    platform::Area linhaCaucao = grupo.nested(Arrange::Row, grow());
    Q_ContaCarteiraCaucionada = ui.query(QStringLiteral("Q_ContaCarteiraCaucionada"), QStringLiteral(R"(
        SELECT id_conta_carteira_caucionada, sequencial_conta_corrente, numero_carteira, dias_credito
          FROM tulva_fin.conta_carteira_caucionada
         WHERE sequencial_conta_corrente = :sequencial_conta_corrente
         ORDER BY id_conta_carteira_caucionada)"));
    // With cached updates on, a posted row stays in memory until applyUpdates sends it through the
    // statements below. The afterPost and afterDelete events do that.
    Q_ContaCarteiraCaucionada->setCachedUpdates(true);
    auto* updCaucao = new platform::UpdateSql(this);
    updCaucao->setObjectName(QStringLiteral("Upd_ContaCarteiraCaucionada"));
    // The row is found by the key it had before the edit, through the OLD_ parameter. The owning
    // account is not among the columns set, so an edit cannot move a row to another account.
    updCaucao->modifySql = QStringLiteral("UPDATE /*PRG #3556*/ tulva_fin.conta_carteira_caucionada SET numero_carteira = :NUMERO_CARTEIRA, "
                                          "dias_credito = :DIAS_CREDITO WHERE id_conta_carteira_caucionada = :OLD_ID_CONTA_CARTEIRA_CAUCIONADA");
    updCaucao->insertSql = QStringLiteral("INSERT /*PRG #3556*/ INTO tulva_fin.conta_carteira_caucionada (id_conta_carteira_caucionada, "
                                          "sequencial_conta_corrente, numero_carteira, dias_credito) VALUES (:ID_CONTA_CARTEIRA_CAUCIONADA, "
                                          ":SEQUENCIAL_CONTA_CORRENTE, :NUMERO_CARTEIRA, :DIAS_CREDITO)");
    updCaucao->deleteSql = QStringLiteral("DELETE /*PRG #3556*/ FROM tulva_fin.conta_carteira_caucionada "
                                          "WHERE id_conta_carteira_caucionada = :OLD_ID_CONTA_CARTEIRA_CAUCIONADA");
    Q_ContaCarteiraCaucionada->setUpdateObject(updCaucao);
    DS_ContaCarteiraCaucionada = ui.source(QStringLiteral("DS_ContaCarteiraCaucionada"), Q_ContaCarteiraCaucionada);
    DS_ContaCarteiraCaucionada->autoEdit = false;
    CXG_CobrancaCaucionada = linhaCaucao.grid(QStringLiteral("CXG_CobrancaCaucionada"), DS_ContaCarteiraCaucionada,
                                              {{QStringLiteral("NUMERO_CARTEIRA"), QStringLiteral("Carteira")},
                                               {QStringLiteral("DIAS_CREDITO"), QStringLiteral("Dias")}},
                                              grow(), platform::GridMode::Editable);
    platform::Area botoesCaucao = linhaCaucao.panel(QStringLiteral("PNL_BotoesCobCaucionada"), Arrange::Column);
    PNL_BotoesCobCaucionada = botoesCaucao.widget();
    B_AddParamsCobCaucionada = botoesCaucao.button(QStringLiteral("B_AddParamsCobCaucionada"), QStringLiteral("+"), {},
                                                   QStringLiteral("Adicionar"));
    B_RemoveParamsCobCaucionada = botoesCaucao.button(QStringLiteral("B_RemoveParamsCobCaucionada"), QStringLiteral("-"), {},
                                                      QStringLiteral("Remover"));
    botoesCaucao.stretch();

    platform::Area liquidacao = aba.group(QStringLiteral("GBX_ParametrosLiquidacao"), QStringLiteral("Parâmetros Liquidação por Carteira"),
                                          Arrange::Row, grow());
    // Two fixed rows that serve as the pick list of the criterion column: T is shown as "Carteira
    // Título" and B as "Carteira Banco". These letters are also used in the new row's default and
    // in the check before a post, so the three places must agree.
    Q_Criterio = ui.query(QStringLiteral("Q_Criterio"), QStringLiteral(
        "SELECT 'T' AS criterio_carteira, 'Carteira Título' AS carteira UNION ALL SELECT 'B', 'Carteira Banco'"));
    // The account is joined twice: cl is the settlement account, whose number and name the grid
    // shows, and cc is the account being edited. All the joins are inner, so a row whose wallet,
    // write-off type, history or settlement account is missing would not be listed at all; the
    // check before a post demands those four values.
    Q_Liquidacao_Carteira = ui.query(QStringLiteral("Q_Liquidacao_Carteira"), QStringLiteral(R"(
        SELECT r.*, tb.descricao AS desc_tipo_baixa, cl.numero_conta, hb.descricao AS desc_historico, cl.nome AS desc_conta,
               ca.descricao AS desc_carteira
          FROM tulva_fin.conta_corrente_retorno r
          JOIN tulva_fin.carteira ca ON ca.codigo_carteira = r.codigo_carteira
          JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = r.codigo_tipo_baixa
          JOIN tulva_fin.historico_bancario hb ON hb.codigo_historico = r.codigo_historico_bancario
          JOIN tulva_fin.conta_corrente cl ON cl.sequencial_conta_corrente = r.sequencial_conta_liquidacao
          JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = r.sequencial_conta_corrente
         WHERE r.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE
         ORDER BY r.id_conta_corrente_retorno)"));
    Q_Liquidacao_Carteira->setCachedUpdates(true);
    auto* updLiquidacao = new platform::UpdateSql(this);
    updLiquidacao->setObjectName(QStringLiteral("Upd_Liquidacao_Carteira"));
    // The bank history is written by an edit too: a corrected history would otherwise stay as
    // it was inserted while the grid showed the new one.
    updLiquidacao->modifySql = QStringLiteral(
        "UPDATE tulva_fin.conta_corrente_retorno SET codigo_carteira = :CODIGO_CARTEIRA, codigo_tipo_baixa = :CODIGO_TIPO_BAIXA, "
        "sequencial_conta_liquidacao = :SEQUENCIAL_CONTA_LIQUIDACAO, codigo_carteira_banco = :CODIGO_CARTEIRA_BANCO, "
        "criterio_carteira = :CRITERIO_CARTEIRA, codigo_historico_bancario = :CODIGO_HISTORICO_BANCARIO "
        "WHERE id_conta_corrente_retorno = :OLD_ID_CONTA_CORRENTE_RETORNO");
    // The descriptions and the account number come from the joins and are not stored. Only the
    // settlement account's key is written, so the number typed in the grid has to be turned into
    // SEQUENCIAL_CONTA_LIQUIDACAO before the row gets here.
    updLiquidacao->insertSql = QStringLiteral(
        "INSERT INTO tulva_fin.conta_corrente_retorno (id_conta_corrente_retorno, sequencial_conta_corrente, codigo_carteira, "
        "codigo_tipo_baixa, sequencial_conta_liquidacao, codigo_historico_bancario, codigo_carteira_banco, criterio_carteira) "
        "VALUES (:ID_CONTA_CORRENTE_RETORNO, :SEQUENCIAL_CONTA_CORRENTE, :CODIGO_CARTEIRA, :CODIGO_TIPO_BAIXA, "
        ":SEQUENCIAL_CONTA_LIQUIDACAO, :CODIGO_HISTORICO_BANCARIO, :CODIGO_CARTEIRA_BANCO, :CRITERIO_CARTEIRA)");
    updLiquidacao->deleteSql = QStringLiteral(
        "DELETE FROM tulva_fin.conta_corrente_retorno WHERE id_conta_corrente_retorno = :OLD_ID_CONTA_CORRENTE_RETORNO");
    Q_Liquidacao_Carteira->setUpdateObject(updLiquidacao);
    DS_Liquidacao_Carteira = ui.source(QStringLiteral("DS_Liquidacao_Carteira"), Q_Liquidacao_Carteira);
    // The criterion column stores the letter and shows the text found in Q_Criterio, so that query
    // has to be open for the column to have its list. The other columns show the row's own values.
    CXG_ParametrosLiquidacao = liquidacao.grid(QStringLiteral("CXG_ParametrosLiquidacao"), DS_Liquidacao_Carteira,
                                               {{.fieldName = QStringLiteral("CRITERIO_CARTEIRA"), .title = QStringLiteral("Critério"),
                                                 .list = Q_Criterio, .listKeyField = QStringLiteral("CRITERIO_CARTEIRA"),
                                                 .listField = QStringLiteral("CARTEIRA")},
                                                {QStringLiteral("CODIGO_CARTEIRA_BANCO"), QStringLiteral("Carteira Banco")},
                                                {QStringLiteral("CODIGO_CARTEIRA"), QStringLiteral("Carteira")},
                                                {QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("Tipo Baixa")},
                                                {QStringLiteral("DESC_TIPO_BAIXA"), QStringLiteral("Descrição"), 0, {}, true},
                                                {QStringLiteral("NUMERO_CONTA"), QStringLiteral("Conta Corrente")},
                                                {QStringLiteral("DESC_CONTA"), QStringLiteral("Descrição"), 0, {}, true},
                                                {QStringLiteral("CODIGO_HISTORICO_BANCARIO"), QStringLiteral("Histórico")},
                                                {QStringLiteral("DESC_HISTORICO"), QStringLiteral("Descrição"), 0, {}, true}},
                                               grow(), platform::GridMode::Editable);
    platform::Area botoesLiquidacao = liquidacao.nested(Arrange::Column);
    B_AddParamsLiqCarteira = botoesLiquidacao.button(QStringLiteral("B_AddParamsLiqCarteira"), QStringLiteral("+"), {},
                                                     QStringLiteral("Adicionar"));
    B_RemoveParamsLiqCarteira = botoesLiquidacao.button(QStringLiteral("B_RemoveParamsLiqCarteira"), QStringLiteral("-"), {},
                                                        QStringLiteral("Remover"));
    botoesLiquidacao.stretch();

    // Datasets' events.
    Q_ContaCarteiraCaucionada->afterInsert = [this](platform::Dataset& d) {
        // The key is fetched when the row is appended, not when it is written, because the insert
        // statement takes it as a parameter.
        d.field(QStringLiteral("ID_CONTA_CARTEIRA_CAUCIONADA"))
            .setValue(frame::ProximoSequencial(banco(), QStringLiteral("TULVA_FIN.SQ_CONTA_CARTEIRA_CAUCIONADA")));
        // This is the same key the query is bound to, so the new row is still listed when the grid
        // is read again. It must belong to a stored account, which is why the add button calls
        // salvaContaNova before it appends.
        d.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(SequencialCC);
        d.field(QStringLiteral("DIAS_CREDITO")).setValue(0);
    };
    // Each posted or deleted row is written at once.
    const auto aplica = [](platform::Dataset& d) { d.applyUpdates(); d.commitUpdates(); };
    // Both events need the write. A row removed without it would vanish from the grid but stay in
    // the database, because the deletion would only be in the cache.
    Q_ContaCarteiraCaucionada->afterPost = aplica;
    Q_ContaCarteiraCaucionada->afterDelete = aplica;
    Q_Liquidacao_Carteira->afterInsert = [this](platform::Dataset& d) {
        d.field(QStringLiteral("ID_CONTA_CORRENTE_RETORNO"))
            .setValue(frame::ProximoSequencial(banco(), QStringLiteral("TULVA_FIN.SQ_CONTA_CORRENTE_RETORNO")));
        d.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(SequencialCC);
        // A new row starts with the title's wallet as criterion, which needs no bank wallet code.
        // Only B makes CODIGO_CARTEIRA_BANCO mandatory when the row is posted.
        d.field(QStringLiteral("CRITERIO_CARTEIRA")).setValue(QStringLiteral("T"));
        // The flag says that the settlement account of the row being edited came from the lookup.
        // It must not outlive that row, or the next one could be posted without its typed number
        // being resolved. That is why insert, post and cancel all lower it.
        FContaLiquidacaoEscolhida = false;
    };
    // The check runs before the post and ends in an abort when it refuses, so afterPost, and with
    // it the write, is not reached for an incomplete row.
    Q_Liquidacao_Carteira->beforePost = [this](platform::Dataset&) { Q_Liquidacao_CarteiraBeforePost(); };
    Q_Liquidacao_Carteira->afterPost = [this, aplica](platform::Dataset& d) {
        // Lowered before the write, so a write that fails does not leave the flag raised for
        // whatever is typed next.
        FContaLiquidacaoEscolhida = false;
        aplica(d);
    };
    Q_Liquidacao_Carteira->afterCancel = [this](platform::Dataset&) { FContaLiquidacaoEscolhida = false; };
    Q_Liquidacao_Carteira->afterDelete = aplica;
    // Typed values of the codes: their descriptions follow when found; an account typed by its
    // number is looked up again when the row is posted.
    Q_Liquidacao_Carteira->afterOpen = [this](platform::Dataset& d) {
        // Builds one validation hook per code column from the column names and the table to look
        // in. The hooks run long after this event ends: they hold the dataset by reference, which
        // is the query itself and not a local, and the names as pointers to string literals, which
        // last as long as the program.
        const auto descricao = [this, &d](const char* codigo, const char* descricaoColuna, const char* tabela, const char* coluna,
                                          const char* chave) {
            d.field(QString::fromLatin1(codigo)).onValidate = [this, &d, descricaoColuna, tabela, coluna, chave](platform::Field& f) {
                if (f.asString().trimmed().isEmpty()) return;
                const QVariant achado = frame::BuscaValor(banco(), QString::fromLatin1(tabela), QString::fromLatin1(coluna),
                                                          QString::fromLatin1(chave), f.value());
                if (!achado.isNull()) d.field(QString::fromLatin1(descricaoColuna)).setValue(achado);
            };
        };
        descricao("CODIGO_TIPO_BAIXA", "DESC_TIPO_BAIXA", "TULVA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA");
        descricao("CODIGO_HISTORICO_BANCARIO", "DESC_HISTORICO", "TULVA_FIN.HISTORICO_BANCARIO", "DESCRICAO", "CODIGO_HISTORICO");
        descricao("NUMERO_CONTA", "DESC_CONTA", "TULVA_FIN.CONTA_CORRENTE", "NOME", "NUMERO_CONTA");
        // Keeps the hook that was installed just above, so that the replacement can still call it
        // to fill in the account's name. The copy has to be taken after that hook exists and
        // before it is overwritten; otherwise the name would no longer follow the number.
        const auto validaConta = d.field(QStringLiteral("NUMERO_CONTA")).onValidate;
        d.field(QStringLiteral("NUMERO_CONTA")).onValidate = [this, validaConta](platform::Field& f) {
            // A number entered by hand cancels an earlier choice made in the lookup. The key is
            // then resolved again from the number when the row is posted.
            FContaLiquidacaoEscolhida = false;
            validaConta(f);
        };
    };

    // Wiring.
    ui.on(B_ContaCreditoRetorno, [this] { B_ContaCreditoRetornoClick(); });
    DBEContaCreditoRetorno->onExit = [this](QWidget&) { DBEContaCreditoRetornoExit(); };
    ckbValidaExtensaoRetorno->onChange = [this](QWidget&) { ckbValidaExtensaoRetornoClick(); };
    DBCHK_CobrancaCaucioada->onChange = [this](QWidget&) { DBCHK_CobrancaCaucioadaClick(); };
    CXDBRDG_TipoCobrancaCaucionada->onChange = [this](QWidget&) { CXDBRDG_TipoCobrancaCaucionadaClick(); };
    ui.on(B_AddParamsCobCaucionada, [this] { B_AddParamsCobCaucionadaClick(); });
    ui.on(B_RemoveParamsCobCaucionada, [this] { B_RemoveParamsCobCaucionadaClick(); });
    ui.on(B_AddParamsLiqCarteira, [this] { B_AddParamsLiqCarteiraClick(); });
    ui.on(B_RemoveParamsLiqCarteira, [this] { B_RemoveParamsLiqCarteiraClick(); });
    // F3 in the credit edit, and F3 or a double click in a grid's code column, opens its lookup.
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), DBEContaCreditoRetorno, nullptr, nullptr, Qt::WidgetShortcut);
    // The key presses the button instead of calling the handler, so both follow the same path. The
    // shortcut has widget scope and reacts only while the credit account edit itself has the
    // focus.
    ui.on(f3, &QShortcut::activated, [this] {
        if (B_ContaCreditoRetorno->isEnabled()) B_ContaCreditoRetorno->click();
    });
    // The selected field may be null, for instance when no column is current, so it is tested
    // before its name is read. On the days column the key and the double click do nothing.
    const auto botaoCaucao = [this] {
        if (CXG_CobrancaCaucionada->selectedField() && CXG_CobrancaCaucionada->selectedField()->name() == u"NUMERO_CARTEIRA")
            CXG_CobrancaCaucionadaCarteiraButtonClick();
    };
    const auto botaoLiquidacao = [this] {
        const platform::Field* f = CXG_ParametrosLiquidacao->selectedField();
        if (!f) return;
        // Only the four code columns have a lookup. On the criterion, the bank wallet and the
        // description columns the chain falls through and nothing opens.
        if (f->name() == u"CODIGO_CARTEIRA") CXG_ParametrosLiquidacaoCarteiraButtonClick();
        else if (f->name() == u"CODIGO_TIPO_BAIXA") CXG_ParametrosLiquidacaoTipoBaixaButtonClick();
        else if (f->name() == u"NUMERO_CONTA") CXG_ParametrosLiquidacaoContaCorrenteButtonClick();
        else if (f->name() == u"CODIGO_HISTORICO_BANCARIO") CXG_ParametrosLiquidacaoHistoricoButtonClick();
    };
    for (const auto& [grade, botao] : {std::pair<platform::DBGrid*, std::function<void()>>{CXG_CobrancaCaucionada, botaoCaucao},
                                       {CXG_ParametrosLiquidacao, botaoLiquidacao}}) {
        // The scope includes the grid's children, so F3 also works while a cell is being edited:
        // the focus is then in the cell's editor, not in the grid itself.
        auto* atalho = new QShortcut(QKeySequence(Qt::Key_F3), grade, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        ui.on(atalho, &QShortcut::activated, botao);
        ui.on(grade, &QAbstractItemView::doubleClicked, botao);
    }
}

// ---------------------------------------------------------------------------------------------

QString TF_ParametrosCobrancaDetalhe::Fn_NumeroConta(const QVariant& conta)
{
    // Turns an account's key back into its number. It serves both to show the account picked in a
    // lookup and, in DBEContaCreditoRetornoExit, to tell whether the picked key still belongs to
    // the number in the edit.
    return Texto(banco().scalar(QStringLiteral("SELECT numero_conta FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :c"),
                                {{QStringLiteral("c"), conta}}));
}

void TF_ParametrosCobrancaDetalhe::Pr_HabilitaArquivoRetorno()
{
    // The return file's panel is usable only for the first entry of the account type list.
    // Disabling the panel disables everything inside it, whatever state the tick box has given to
    // the prefix and extension group.
    PNL_ArquivoRetorno->setEnabled(DBCMB_TipoConta->currentIndex() == 0);
}

void TF_ParametrosCobrancaDetalhe::Pr_AbreGradesRetorno()
{
    // Each query is closed before its parameter is bound and opened afterwards, so the rows are
    // those of the account now in SequencialCC. That key must be set before this call. Opening the
    // settlement query also runs its afterOpen, which installs the hooks of the code columns.
    Q_ContaCarteiraCaucionada->close();
    Q_ContaCarteiraCaucionada->bind(QStringLiteral("sequencial_conta_corrente"), SequencialCC);
    Q_ContaCarteiraCaucionada->open();
    Q_Liquidacao_Carteira->close();
    Q_Liquidacao_Carteira->bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), SequencialCC);
    Q_Liquidacao_Carteira->open();
    Q_Criterio->close();
    Q_Criterio->open();
}

// ---------------------------------------------------------------------------------------------
// The credit account.

void TF_ParametrosCobrancaDetalhe::B_ContaCreditoRetornoClick()
{
    QString sql = QString::fromUtf8(kSqlContasCredito);
    platform::Params p;
    // Raised by DBEContaCreditoRetornoExit when several accounts share the typed number. The
    // lookup then lists only the accounts with that number instead of all of them. The base SELECT
    // has no WHERE of its own, which is what allows the condition to be appended like this.
    if (FContaCreditoDuplicada) {
        sql += QStringLiteral(" WHERE cc.numero_conta = :numero");
        p.bind(QStringLiteral("numero"), DBEContaCreditoRetorno->text().trimmed());
    }
    QVariant id;
    // The 4 picks the fourth column of the SELECT, the account's key, as the result. Adding or
    // moving a column in kSqlContasCredito means changing this number too.
    frame::F_PesquisaGlobal5->Open(sql, p, 4, id, frame::pgWordSearch, 2, 2);
    if (id.isNull()) return;
    // The key and the flag are set before the exit handler is called below, because it reads both
    // to recognise a picked account. With only the number to go by, it would search again, and a
    // shared number would bring the user back to this lookup.
    SequencialContaCredito = id.toDouble();
    FContaCreditoEscolhida = true;
    if (!Editando()) linha().edit();
    linha().field(QStringLiteral("NUMERO_CONTA_CREDITO")).setValue(Fn_NumeroConta(id));
    DBEContaCreditoRetornoExit();
}

void TF_ParametrosCobrancaDetalhe::DBEContaCreditoRetornoExit()
{
    platform::Dataset& d = linha();
    const QString numero = DBEContaCreditoRetorno->text().trimmed();
    // Clears the number and the name together, so a name never stays beside an empty number. Only
    // a field that holds something is touched: leaving an empty edit on a row that has neither
    // value changes nothing in that row.
    const auto limpa = [&d] {
        for (const char* c : {"NUMERO_CONTA_CREDITO", "NOME_CONTA_CREDITO"})
            if (!d.field(QString::fromLatin1(c)).isNull()) d.field(QString::fromLatin1(c)).clear();
    };
    if (!numero.isEmpty()) {
        const platform::Params p{{QStringLiteral("numero"), numero}, {QStringLiteral("empresa"), lista_.Empresa()}};
        // Counts the company's active accounts with this number that have a homologation record.
        // EXISTS is used instead of a join so that an account with several such records counts
        // once; a join would make one account look like a duplicate.
        const qint64 contas = banco()
                                  .scalar(QStringLiteral(R"(
            SELECT count(*) FROM tulva_fin.conta_corrente cc
              JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
             WHERE cc.numero_conta = :numero AND cc.codigo_empresa = :empresa AND cc.ativa = 'S'
               AND EXISTS (SELECT 1 FROM tulva_fin.homologacao_boleto h
                            WHERE h.sequencial_conta_corrente = cc.sequencial_conta_corrente))"),
                                          p)
                                  .toLongLong();
        // An account chosen in the lookup keeps its key while the number is still its own,
        // however many accounts share it: the lookup is not asked again.
        const bool escolhida = FContaCreditoEscolhida && Fn_NumeroConta(SequencialContaCredito) == numero;
        // The name is read by key, because the number may belong to other accounts as well.
        // Lowering the duplicate flag lets the next use of the lookup list every account again.
        if (escolhida) {
            FContaCreditoDuplicada = false;
            d.field(QStringLiteral("NOME_CONTA_CREDITO"))
                .setValue(banco().scalar(QStringLiteral("SELECT nome FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :c"),
                                         {{QStringLiteral("c"), SequencialContaCredito}}));
        } else if (contas <= 1) {
            // A count of zero comes here as well and does not yet mean that the number is unknown.
            // The search below asks only for number and company, so its result, not the count,
            // decides whether the message appears.
            FContaCreditoEscolhida = false;
            const QVariant conta = frame::BuscaValor(banco(), QStringLiteral("TULVA_FIN.CONTA_CORRENTE"),
                                                     QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"), numero,
                                                     QStringLiteral("CODIGO_EMPRESA = :empresa"),
                                                     {{QStringLiteral("empresa"), lista_.Empresa()}});
            if (conta.isNull()) {
                // The fields are cleared, the user is told and the focus goes back to the edit
                // before the abort, since nothing after the abort runs. The abort also keeps a
                // null key from reaching SequencialContaCredito.
                limpa();
                platform::Messages::padrao(QStringLiteral("Conta não encontrada! Por favor, verifique!"), QMessageBox::Critical);
                DBEContaCreditoRetorno->clear();
                DBEContaCreditoRetorno->setFocus();
                platform::abortSilently();
            }
            FContaCreditoDuplicada = false;
            SequencialContaCredito = conta.toDouble();
            d.field(QStringLiteral("NOME_CONTA_CREDITO"))
                .setValue(frame::BuscaValor(banco(), QStringLiteral("TULVA_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                            QStringLiteral("NUMERO_CONTA"), d.field(QStringLiteral("NUMERO_CONTA_CREDITO")).value()));
        } else if (DS_MainTable_->state() != platform::DatasetState::Edit) {
            // The flag must be raised before the lookup opens, as it is what narrows the list to
            // this number. Once an account is picked, the lookup calls this handler again, and the
            // picked key leads it to the first branch, so the question is not repeated.
            FContaCreditoDuplicada = true;
            platform::Messages::padrao(QStringLiteral("Existe mais de uma conta com esse número, por favor, use a pesquisa."),
                                       QMessageBox::Critical);
            B_ContaCreditoRetornoClick();
        }
    }
    // The edit is read again instead of reusing the text taken at the start, because the branches
    // above may have changed it in the meantime.
    if (DBEContaCreditoRetorno->text().trimmed().isEmpty()) limpa();
}

// ---------------------------------------------------------------------------------------------
// The return file's group and the pledged collection.

void TF_ParametrosCobrancaDetalhe::ckbValidaExtensaoRetornoClick()
{
    // The boleto homologation record's date: once the bank has homologated the account and
    // species, the file's rules stay as they are.
    if (!linha().field(QStringLiteral("DATA_HOMOLOGACAO")).isNull()) return;
    Pr_HabilitaGrupo(grpValidaExtensaoRetorno, ckbValidaExtensaoRetorno->isChecked());
}

void TF_ParametrosCobrancaDetalhe::DBCHK_CobrancaCaucioadaClick()
{
    const bool marcado = DBCHK_CobrancaCaucioada->isChecked();
    Pr_HabilitaGrupo(GBX_CobrancaCaucionada, marcado);
    Pr_HabilitaPainel(PNL_CobrancaCaucionada, marcado);
    Pr_HabilitaPainel(PNL_BotoesCobCaucionada, marcado);
    // Runs last so that its choice between the days edit and the wallet grid has the final word
    // over what the calls above set for the group and the panels as a whole.
    CXDBRDG_TipoCobrancaCaucionadaClick();
}

void TF_ParametrosCobrancaDetalhe::CXDBRDG_TipoCobrancaCaucionadaClick()
{
    const int tipo = CXDBRDG_TipoCobrancaCaucionada->itemIndex();
    // A negative index means that no type is selected yet, so the controls are left as they are.
    // Index 0 turns the days edit on and the grid with its two buttons off; index 1 does the
    // opposite. One number of days holds for the whole account, or each wallet has its own row.
    if (tipo < 0) return;
    const bool porConta = tipo == 0;
    DBE_DiasCobrancaCaucionada->setEnabled(porConta);
    Colore(DBE_DiasCobrancaCaucionada, porConta);
    CXG_CobrancaCaucionada->setEnabled(!porConta);
    CXG_CobrancaCaucionada->setReadOnly(porConta);
    Colore(CXG_CobrancaCaucionada, !porConta);
    B_AddParamsCobCaucionada->setEnabled(!porConta);
    B_RemoveParamsCobCaucionada->setEnabled(!porConta);
}

void TF_ParametrosCobrancaDetalhe::salvaContaNova()
{
    // The rows of both grids carry the account's key and are written as soon as they are posted,
    // ahead of the window's own save. A new account is therefore stored first and then put back in
    // edit so the user can go on. An account that already exists passes straight through.
    if (!Inserindo()) return;
    Grava();
    linha().edit();
}

void TF_ParametrosCobrancaDetalhe::B_AddParamsCobCaucionadaClick()
{
    salvaContaNova();
    // The append fires afterInsert, which fills the key, the account and zero days. The row
    // reaches the database only when it is posted.
    Q_ContaCarteiraCaucionada->append();
    CXG_CobrancaCaucionada->setFocus();
}

void TF_ParametrosCobrancaDetalhe::B_RemoveParamsCobCaucionadaClick()
{
    ExcluiLinhaConfirmada(*Q_ContaCarteiraCaucionada);
}

void TF_ParametrosCobrancaDetalhe::CXG_CobrancaCaucionadaCarteiraButtonClick()
{
    if (!EmInsercao(*Q_ContaCarteiraCaucionada)) return;
    const QVariant v = PesquisaCarteira();
    if (!v.isNull()) Q_ContaCarteiraCaucionada->field(QStringLiteral("NUMERO_CARTEIRA")).setValue(v.toString());
}

// ---------------------------------------------------------------------------------------------
// The settlement per wallet.

void TF_ParametrosCobrancaDetalhe::B_AddParamsLiqCarteiraClick()
{
    salvaContaNova();
    // The criterion's list is reloaded before the append, because the new row starts with T and
    // takes the text it shows from that list.
    Q_Criterio->close();
    Q_Criterio->open();
    Q_Liquidacao_Carteira->append();
    CXG_ParametrosLiquidacao->setFocus();
}

void TF_ParametrosCobrancaDetalhe::B_RemoveParamsLiqCarteiraClick()
{
    ExcluiLinhaConfirmada(*Q_Liquidacao_Carteira);
}

void TF_ParametrosCobrancaDetalhe::CXG_ParametrosLiquidacaoCarteiraButtonClick()
{
    // The same rule as in the pledged collection grid: the lookup fills only a row being inserted,
    // so F3 or a double click on a stored row does not open it.
    if (!EmInsercao(*Q_Liquidacao_Carteira)) return;
    const QVariant v = PesquisaCarteira();
    if (!v.isNull()) Q_Liquidacao_Carteira->field(QStringLiteral("CODIGO_CARTEIRA")).setValue(v.toString());
}

void TF_ParametrosCobrancaDetalhe::CXG_ParametrosLiquidacaoTipoBaixaButtonClick()
{
    if (!EmInsercao(*Q_Liquidacao_Carteira)) return;
    const QVariant v = PesquisaSimples(QStringLiteral(R"(
        SELECT codigo_tipo_baixa AS "Código Baixa", descricao AS "Descrição"
          FROM tulva_fin.tipo_baixa WHERE upper(coalesce(descricao, '')) LIKE :wordsearch)"));
    // Only the code is set here. Filling DESC_TIPO_BAIXA is left to the validation hook that
    // afterOpen puts on this field; the bank history lookup relies on its own hook in the same
    // way.
    if (!v.isNull()) Q_Liquidacao_Carteira->field(QStringLiteral("CODIGO_TIPO_BAIXA")).setValue(v.toString());
}

void TF_ParametrosCobrancaDetalhe::CXG_ParametrosLiquidacaoContaCorrenteButtonClick()
{
    if (!EmInsercao(*Q_Liquidacao_Carteira)) return;
    // The account chosen is kept by its key: its number may be another company's too.
    const QVariant id = PesquisaSimples(QStringLiteral(R"(
        SELECT numero_conta AS "Conta", nome AS "Descrição", sequencial_conta_corrente AS "ID"
          FROM tulva_fin.conta_corrente
         WHERE upper(coalesce(nome, '')) LIKE :wordsearch AND codigo_empresa = :empresa)"),
                                        {{QStringLiteral("empresa"), frame::EmpresaAtual(banco())}}, 3);
    if (id.isNull()) return;
    platform::Dataset& d = *Q_Liquidacao_Carteira;
    // The order counts. The validation of NUMERO_CONTA lowers the flag, so the flag is raised
    // last; raised earlier, it could be lost, and the post would resolve the account again from
    // its number.
    d.field(QStringLiteral("NUMERO_CONTA")).setValue(Fn_NumeroConta(id));
    d.field(QStringLiteral("SEQUENCIAL_CONTA_LIQUIDACAO")).setValue(id);
    FContaLiquidacaoEscolhida = true;
}

void TF_ParametrosCobrancaDetalhe::CXG_ParametrosLiquidacaoHistoricoButtonClick()
{
    if (!EmInsercao(*Q_Liquidacao_Carteira)) return;
    const QVariant v = PesquisaSimples(QStringLiteral(R"(
        SELECT codigo_historico AS "Código Histórico", descricao AS "Descrição"
          FROM tulva_fin.historico_bancario WHERE upper(coalesce(descricao, '')) LIKE :wordsearch)"));
    if (!v.isNull()) Q_Liquidacao_Carteira->field(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).setValue(v.toString());
}

void TF_ParametrosCobrancaDetalhe::Q_Liquidacao_CarteiraBeforePost()
{
    platform::Dataset& d = *Q_Liquidacao_Carteira;
    // Every refusal goes through here: a message, then an abort that leaves the row unposted. The
    // code after each call relies on it not returning; the key below, for instance, is set on the
    // assumption that at most one account was found.
    const auto recusa = [](const QString& mensagem) {
        platform::Messages::padrao(mensagem, QMessageBox::Information);
        platform::abortSilently();
    };
    // The settlement account: the one chosen in the lookup, else the only active account of the
    // number among those the lookup offers (the current company's). A number that several of
    // them share is refused: the first of them would be a guess.
    const QString numero = d.field(QStringLiteral("NUMERO_CONTA")).asString().trimmed();
    // Decides whether the typed number must be resolved again. If a stored row keeps number 123
    // and only its history is edited, the old and new numbers match and the key is set, so the key
    // stays even when 123 is shared by several accounts. A new row, a number changed to 456 or a
    // missing key leads to the search.
    const bool numeroMudou = EmInsercao(d) || numero != Texto(d.field(QStringLiteral("NUMERO_CONTA")).oldValue()).trimmed()
                             || d.field(QStringLiteral("SEQUENCIAL_CONTA_LIQUIDACAO")).isNull();
    if (!FContaLiquidacaoEscolhida && numeroMudou) {
        const platform::Result contas = banco().exec(QStringLiteral(R"(
            SELECT sequencial_conta_corrente FROM tulva_fin.conta_corrente
             WHERE numero_conta = :numero AND ativa = 'S' AND codigo_empresa = :empresa
             ORDER BY sequencial_conta_corrente)"),
                                                     {{QStringLiteral("numero"), numero},
                                                      {QStringLiteral("empresa"), frame::EmpresaAtual(banco())}});
        if (contas.rowCount() > 1)
            recusa(QStringLiteral("Existe mais de uma conta com esse número, por favor, use a pesquisa."));
        // Exactly one match gives its key. No match stores null on purpose: the key of the former
        // number would otherwise remain under the new one. The null is then caught by the account
        // check below, which is also where an empty number normally ends up.
        d.field(QStringLiteral("SEQUENCIAL_CONTA_LIQUIDACAO")).setValue(contas.rowCount() == 1 ? contas.value(0, 0) : QVariant());
    }
    // The checks stop at the first missing value, so the user sees one message at a time. They
    // follow the account's resolution because one of them tests the key it sets.
    if (d.field(QStringLiteral("CODIGO_CARTEIRA")).asString().trimmed().isEmpty()) recusa(QStringLiteral("A Carteira precisa ser informada!"));
    if (d.field(QStringLiteral("CODIGO_TIPO_BAIXA")).asString().trimmed().isEmpty())
        recusa(QStringLiteral("O tipo de Baixa precisa ser informado!"));
    if (d.field(QStringLiteral("SEQUENCIAL_CONTA_LIQUIDACAO")).isNull()) recusa(QStringLiteral("A Conta Corrente precisa ser informada!"));
    if (d.field(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).asString().trimmed().isEmpty())
        recusa(QStringLiteral("A Histórico Bancário precisa ser informado!"));
    // The bank's wallet code is required only for criterion B. With T the column may stay empty,
    // and the row is accepted as it is.
    if (d.field(QStringLiteral("CRITERIO_CARTEIRA")).asString() == u"B" && d.field(QStringLiteral("CODIGO_CARTEIRA_BANCO")).asString().trimmed().isEmpty())
        recusa(QStringLiteral("Para critério do tipo \"Carteira Banco\", é necessário informar o campo Carteira Banco. Por favor verifique."));
}

} // namespace tulva::payments
