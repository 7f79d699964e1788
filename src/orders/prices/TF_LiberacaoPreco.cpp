// "Liberação de Preço": the price releases of one company.
#include "orders/prices/TF_LiberacaoPreco.h"

#include "orders/prices/LeiturasLiberacao.h"
#include "orders/prices/RegrasLiberacaoPreco.h"
#include "orders/prices/TF_LiberacaoPrecoDetalhe.h"
#include "orders/prices/TF_LiberacaoPrecoProduto.h"
#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

namespace tulva::orders::prices {

using namespace Qt::StringLiterals;

// Lists the price releases of the company chosen in the combo box and hands each insert, change
// and delete to a detail window that it owns. Choosing a company, searching or showing the form
// reopens MainTable for that company and then rereads its parameters. The detail window has no
// data of its own: it edits the current row of this MainTable. A new row gets its key and defaults
// in MainTableAfterInsert. A post passes through MainTableBeforePost, which gathers what the rules
// need, calls PostaLiberacao and either raises its refusal or writes the values it changed back to
// the row.
QPointer<TF_LiberacaoPreco> F_LiberacaoPreco;

namespace {

// MainTable: the releases of one company with their table, customer, agent, product and
// condition, newest first. A Null VENDA_LIBERADA reads as 1 here.
const char* const kSqlLiberacoes = R"(
SELECT /*PRG# 295*/
       l.codigo_cliente, ec.codigo_entidade AS codigo_entidade_cliente, ec.cpf_cnpj AS cgc_cliente,
       ec.fantasia AS cliente, ec.nome AS razao_social_cliente,
       l.sequencial_produto, p.codigo_produto, p.descricao AS produto,
       l.codigo_representante, er.codigo_entidade AS codigo_entidade_representante,
       er.nome AS razao_social_representante, er.fantasia AS representante,
       l.data_vencimento AS data, l.preco_anterior, l.preco_liberado,
       l.id_liberacao_preco, l.codigo_empresa, l.sequencial_tabela_preco, l.altera_comissao, l.comissao,
       l.sequencial_condicao_pagamento,
       t.numero_tabela, t.descricao AS tabela_preco, coalesce(t.variacao_unidade_vendida, 0) AS variacao_unidade_vendida,
       cp.codigo_condicao_pagamento, cp.descricao AS condicao_pagamento,
       l.usuario,
       l.preco_custo_anterior, l.preco_custo_liberado, l.altera_preco_custo, l.liberado_preco_fora_alcada,
       l.peso_minimo_liberacao, l.rede, l.sequencial_item_pedido,
       coalesce(l.venda_liberada, 1) AS venda_liberada
  FROM tulva_ven.liberacao_preco l
  JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = l.sequencial_tabela_preco
  JOIN tulva_fin.cliente c ON c.codigo_cliente = l.codigo_cliente
  JOIN tulva_ven.entidade ec ON ec.id_entidade = c.id_entidade
  JOIN tulva_fin.representante r ON r.codigo_representante = l.codigo_representante
  JOIN tulva_ven.entidade er ON er.id_entidade = r.id_entidade
  JOIN tulva_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  LEFT JOIN tulva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = l.sequencial_condicao_pagamento
 WHERE l.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)
 ORDER BY l.data_vencimento DESC, l.id_liberacao_preco DESC)";

// The statements write USUARIO as the session's user, so every release says who granted or
// changed it; an update never moves a release to another header, product or date.
const char* const kInsereLiberacao = R"(
INSERT INTO tulva_ven.liberacao_preco /*PRG# 295*/
       (id_liberacao_preco, codigo_cliente, codigo_empresa, codigo_representante, sequencial_tabela_preco,
        sequencial_condicao_pagamento, sequencial_produto, preco_anterior, preco_liberado, data_vencimento,
        comissao, altera_comissao, preco_custo_anterior, preco_custo_liberado, altera_preco_custo, venda_liberada,
        liberado_preco_fora_alcada, peso_minimo_liberacao, rede, sequencial_item_pedido, usuario)
VALUES (:ID_LIBERACAO_PRECO, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :CODIGO_REPRESENTANTE, :SEQUENCIAL_TABELA_PRECO,
        :SEQUENCIAL_CONDICAO_PAGAMENTO, :SEQUENCIAL_PRODUTO, :PRECO_ANTERIOR, :PRECO_LIBERADO, CAST(:DATA AS date),
        :COMISSAO, :ALTERA_COMISSAO, :PRECO_CUSTO_ANTERIOR, :PRECO_CUSTO_LIBERADO, :ALTERA_PRECO_CUSTO, :VENDA_LIBERADA,
        :LIBERADO_PRECO_FORA_ALCADA, :PESO_MINIMO_LIBERACAO, :REDE, :SEQUENCIAL_ITEM_PEDIDO, tulva.usuario_banco()))";
// PRECO_ANTERIOR, PRECO_CUSTO_ANTERIOR and SEQUENCIAL_ITEM_PEDIDO are missing from the SET list as
// well, so a release keeps the earlier prices and the order item it was inserted with. A new
// editable column must be added here and to the insert, or its change stays in the dataset only.
const char* const kAlteraLiberacao = R"(
UPDATE tulva_ven.liberacao_preco /*PRG# 295*/
   SET preco_liberado = :PRECO_LIBERADO, preco_custo_liberado = :PRECO_CUSTO_LIBERADO,
       altera_preco_custo = :ALTERA_PRECO_CUSTO, altera_comissao = :ALTERA_COMISSAO, comissao = :COMISSAO,
       venda_liberada = :VENDA_LIBERADA, liberado_preco_fora_alcada = :LIBERADO_PRECO_FORA_ALCADA,
       peso_minimo_liberacao = :PESO_MINIMO_LIBERACAO, rede = :REDE, usuario = tulva.usuario_banco()
 WHERE id_liberacao_preco = :OLD_ID_LIBERACAO_PRECO)";
const char* const kExcluiLiberacao =
    "DELETE FROM tulva_ven.liberacao_preco /*PRG# 295*/ WHERE id_liberacao_preco = :OLD_ID_LIBERACAO_PRECO";

// The companies the user may work with, "(NN) name", by that text.
const char* const kSqlEmpresa = R"(
SELECT e.codigo_empresa,
       '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social AS razao_social
  FROM tulva_fis.empresa e
 WHERE tulva.permissao_empresa(e.codigo_empresa) = 1
 ORDER BY 2)";

// TabelaPrecoDescentralizada reads TABELA_PRECO_DESCENTRALIZADA from this row. A company without a
// row here counts as not decentralised.
const char* const kSqlParametros = R"(
SELECT utiliza_ordem_carregamento, consulta_sintegra, consulta_sintegra_marchant, utiliza_frete_pedido,
       dias_maximo_entrega, tabela_preco_descentralizada, filtro_digitacao_pedido
  FROM tulva_ven.parametros
 WHERE codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric))";

// What the posting steps read of the row, in one statement: its entities' activity and its table.
const char* const kSqlLeituraPostagem = R"(
SELECT /*PRG# 295*/
       (SELECT coalesce(max(e.ativa), 0) FROM tulva_ven.entidade e
         WHERE e.id_entidade = (SELECT max(x.id_entidade) FROM tulva_ven.entidade x
                                 WHERE x.codigo_entidade = CAST(:cliente AS numeric))) AS cliente_ativo,
       (SELECT coalesce(max(e.ativa), 0) FROM tulva_ven.entidade e
         WHERE e.id_entidade = (SELECT max(x.id_entidade) FROM tulva_ven.entidade x
                                 WHERE x.codigo_entidade = CAST(:representante AS numeric))) AS representante_ativo,
       t.sequencial_tabela_preco, t.tipo_preco, coalesce(t.variacao_unidade_vendida, 0) AS variacao_unidade_vendida
  FROM (SELECT 1) um
  LEFT JOIN LATERAL (SELECT * FROM tulva_ven.tabela_preco t
                      WHERE CAST(t.numero_tabela AS varchar) = CAST(:numero_tabela AS varchar)
                        AND (CAST(:descentralizada AS integer) <> 1 OR t.codigo_empresa = CAST(:empresa AS numeric))
                      ORDER BY t.sequencial_tabela_preco LIMIT 1) t ON true)";

// The newest release of the company on a table not cancelled: the header a new row borrows
// under "METODO_C".
const char* const kSqlUltimoCabecalho = R"(
SELECT /*PRG# 295*/ l.codigo_representante, l.codigo_cliente, l.sequencial_tabela_preco, l.sequencial_condicao_pagamento,
       er.codigo_entidade AS codigo_entidade_representante, er.fantasia AS representante,
       ec.codigo_entidade AS codigo_entidade_cliente, ec.fantasia AS cliente,
       t.numero_tabela, t.descricao AS tabela_preco, cp.descricao AS condicao_pagamento, cp.codigo_condicao_pagamento
  FROM tulva_ven.liberacao_preco l
  JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = l.sequencial_tabela_preco
  JOIN tulva_fin.cliente c ON c.codigo_cliente = l.codigo_cliente
  JOIN tulva_ven.entidade ec ON ec.id_entidade = c.id_entidade
  JOIN tulva_fin.representante r ON r.codigo_representante = l.codigo_representante
  JOIN tulva_ven.entidade er ON er.id_entidade = r.id_entidade
  LEFT JOIN tulva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = l.sequencial_condicao_pagamento
 WHERE l.codigo_empresa = CAST(:empresa AS numeric) AND coalesce(t.cancelado, 0) <> 1
 ORDER BY l.data_vencimento DESC, l.id_liberacao_preco DESC
 LIMIT 1)";

// Copies the current row into a map that later edits of the dataset do not touch; `antigos` picks
// the values from before the edit. The keys are upper case because the lookups below spell the
// names that way and QVariantMap tells case apart: a column delivered as "codigo_cliente" is found
// as "CODIGO_CLIENTE".
QVariantMap valoresDaLinha(const platform::Dataset& d, bool antigos)
{
    QVariantMap m;
    for (const QString& nome : d.fieldNames()) {
        const platform::Field& f = d.field(nome);
        m.insert(nome.toUpper(), antigos ? f.oldValue() : f.value());
    }
    return m;
}

} // namespace

// Sets up statements, controls and dataset handlers before any query runs, then loads the
// companies, the parameters and the detail window. MainTable itself stays closed until
// B_LocalizaClick or FormShow.
TF_LiberacaoPreco::TF_LiberacaoPreco(QWidget* parent) : TF_EntryGrid5(parent)
{
    using platform::Arrange;
    setObjectName(u"F_LiberacaoPreco"_s);
    setWindowTitle(u"Liberação de Preço"_s);
    F_LiberacaoPreco = this;
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);

    MainTable->setSql(QString::fromUtf8(kSqlLiberacoes));
    UPD_MainTable->insertSql = QString::fromUtf8(kInsereLiberacao);
    UPD_MainTable->modifySql = QString::fromUtf8(kAlteraLiberacao);
    UPD_MainTable->deleteSql = QString::fromUtf8(kExcluiLiberacao);
    Q_Empresa = ui.query(u"Q_Empresa"_s, QString::fromUtf8(kSqlEmpresa));
    Q_Parametros = ui.query(u"Q_Parametros"_s, QString::fromUtf8(kSqlParametros));

    platform::Area corpo = platform::Area::over(Corpo, Corpo->layout(), Arrange::Column);
    platform::Area painel = corpo.panel(u"Panel1"_s, Arrange::Row);
    Panel1 = painel.widget();
    // Moves the company panel to the top of the body, above whatever the base form has already
    // placed there. With a layout that is not a box layout it stays where the builder put it.
    if (auto* caixa = qobject_cast<QBoxLayout*>(Corpo->layout())) caixa->insertWidget(0, Panel1);
    DBLookupComboBox1 = painel.combo(u"DBLookupComboBox1"_s, u"Empresa"_s);
    DBLookupComboBox1->setMinimumWidth(360);
    SpeedButton1 = painel.button(u"SpeedButton1"_s, u"Planilha de Liberação"_s);
    painel.stretch();

    Grid->setObjectName(u"DBGrid1"_s);
    Grid->setColumns({
        {u"DATA"_s, u"Data"_s},
        {u"CLIENTE"_s, u"Cliente"_s},
        {u"PRODUTO"_s, u"Produto"_s},
        {u"PRECO_ANTERIOR"_s, u"Anterior"_s},
        {u"PRECO_LIBERADO"_s, u"Liberado"_s},
        {u"REPRESENTANTE"_s, u"Representante"_s},
    });
    Grid->setFitColumnsToWidth(true);
    ui.on(Grid, &QAbstractItemView::doubleClicked, [this] { B_AlteraClick(); });
    ui.on(SpeedButton1, [this] { SpeedButton1Click(); });
    // `activated` fires only when the user picks an entry, not on setCurrentIndex. A caller of
    // SelecionaEmpresa therefore has to call B_LocalizaClick itself to see the company's releases.
    ui.on(DBLookupComboBox1, &QComboBox::activated, [this] { B_LocalizaClick(); });

    // Binding at each open, not once, makes every reopening follow the combo box, including the
    // one after the release sheet closes.
    MainTable->beforeOpen = [this](platform::Dataset&) { MainTable->bind(u"CODIGO_EMPRESA"_s, EmpresaSelecionada()); };
    MainTable->afterInsert = [this](platform::Dataset&) { MainTableAfterInsert(); };
    MainTable->beforePost = [this](platform::Dataset&) { MainTableBeforePost(); };

    // Creation: the companies, the first one's parameters, and the detail window, the list's own.
    Q_Empresa->open();
    // The company code is stored as a double in the entry's data. SelecionaEmpresa searches with a
    // double and EmpresaSelecionada reads one, so the type must stay the same in all three places.
    for (Q_Empresa->first(); !Q_Empresa->eof(); Q_Empresa->next())
        DBLookupComboBox1->addItem(Q_Empresa->field(u"RAZAO_SOCIAL"_s).asString(),
                                   Q_Empresa->field(u"CODIGO_EMPRESA"_s).asFloat());
    // The first entry added to an empty combo box becomes the current one, so this reads the first
    // company's parameters. With no permitted company the code bound is 0.
    carregaParametros();
    // Comes after the controls and handlers because the detail window's constructor binds its own
    // controls to this form's DS_MainTable.
    detalhe_ = std::make_unique<TF_LiberacaoPrecoDetalhe>(*this);
    resize(1000, 520);
}

TF_LiberacaoPreco::~TF_LiberacaoPreco()
{
    // The detail window keeps a reference to this list and is bound to its data source, so it has
    // to go while both still exist.
    detalhe_.reset();
    // The handlers capture `this`. The base class is destroyed after this body, and a dataset
    // event raised then would call into a part of the object that is already gone.
    if (MainTable) {
        MainTable->beforeOpen = nullptr;
        MainTable->afterInsert = nullptr;
        MainTable->beforePost = nullptr;
    }
    // A list created later has taken the global reference over; only the list it still points to
    // may clear it.
    if (F_LiberacaoPreco == this) F_LiberacaoPreco = nullptr;
}

platform::Connection& TF_LiberacaoPreco::banco() const { return frame::DataModule_Library->Data_Base.connection(); }

// Gives 0 when no entry is selected, since an invalid QVariant converts to 0.
double TF_LiberacaoPreco::EmpresaSelecionada() const { return DBLookupComboBox1->currentData().toDouble(); }

// Only moves the combo box and reloads nothing. A company that is not among the permitted ones
// leaves the selection as it was.
void TF_LiberacaoPreco::SelecionaEmpresa(double empresa)
{
    const int i = DBLookupComboBox1->findData(empresa);
    if (i >= 0) DBLookupComboBox1->setCurrentIndex(i);
}

// The result is bound as :descentralizada in the table statements: 1 limits them to the company's
// own tables, any other value admits the tables of every company. Closed or empty parameters give
// 0.
int TF_LiberacaoPreco::TabelaPrecoDescentralizada() const
{
    return Q_Parametros->active() && !Q_Parametros->isEmpty()
               ? Q_Parametros->field(u"TABELA_PRECO_DESCENTRALIZADA"_s).asInteger()
               : 0;
}

void TF_LiberacaoPreco::carregaParametros()
{
    Q_Parametros->close();
    Q_Parametros->bind(u"CODIGO_EMPRESA"_s, EmpresaSelecionada()).open();
}

// Every show goes back to the user's current company, replacing an earlier choice, and then loads
// it. If that company is not in the combo box, the one already selected is loaded.
void TF_LiberacaoPreco::FormShow()
{
    TF_EntryGrid5::FormShow();
    SelecionaEmpresa(frame::EmpresaAtual(banco()).toDouble());
    B_LocalizaClick();
}

void TF_LiberacaoPreco::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    MainTable->close();
    MainTable->open();
    // Reread together with the releases so that the decentralisation flag belongs to the same
    // company as the rows shown.
    carregaParametros();
}

// The formats are set again after each open. findField lets a statement without one of these
// columns pass.
void TF_LiberacaoPreco::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    for (const char* nome : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "PRECO_CUSTO_ANTERIOR", "PRECO_CUSTO_LIBERADO"})
        if (platform::Field* f = MainTable->findField(QLatin1String(nome))) f->displayFormat = u"##,###,##0.0000"_s;
    if (platform::Field* f = MainTable->findField(u"COMISSAO"_s)) f->displayFormat = u"##,###,##0.00"_s;
}

// Moves the list to the release and tells whether it was found; a closed list gives false without
// searching. AlteraLiberacao then works on the row reached here.
bool TF_LiberacaoPreco::LocalizaLiberacao(double idLiberacao)
{
    return MainTable->active() && MainTable->locate(u"ID_LIBERACAO_PRECO"_s, idLiberacao);
}

// The detail window inserts into MainTable, so a list that was never loaded is opened first.
void TF_LiberacaoPreco::NovaLiberacao()
{
    if (!MainTable->active()) B_LocalizaClick();
    detalhe_->NovoRegistro(*MainTable);
}

// Does nothing, and says nothing, when there is no current row.
void TF_LiberacaoPreco::AlteraLiberacao()
{
    if (!MainTable->active() || MainTable->isEmpty()) return;
    detalhe_->AlteraRegistro(*MainTable);
}

void TF_LiberacaoPreco::B_NovoClick() { NovaLiberacao(); }
void TF_LiberacaoPreco::B_AlteraClick() { AlteraLiberacao(); }

void TF_LiberacaoPreco::B_ExcluiClick()
{
    // Testing the button's own state makes a call that does not come from a click obey it too.
    if (!B_Exclui->isEnabled() || !MainTable->active() || MainTable->isEmpty()) return;
    detalhe_->ExcluiRegistro(*MainTable);
}

void TF_LiberacaoPreco::SpeedButton1Click()
{
    {
        // The inner block destroys the sheet before the list is read again.
        TF_LiberacaoPrecoProduto planilha(this);
        platform::Dialogs::exec(planilha);
    }
    MainTable->close();
    MainTable->open();
}

// Runs right after the dataset enters insert state and fills the row in place. The detail window's
// FormShow and its hand-over find these values already set and may overwrite them.
void TF_LiberacaoPreco::MainTableAfterInsert()
{
    platform::Dataset& m = *MainTable;
    try {
        m.field(u"ID_LIBERACAO_PRECO"_s).setValue(frame::ProximoSequencial(banco(), u"TULVA_VEN.SQ_LIBERACAO_PRECO"_s));
    } catch (...) {
        // Without its key there is no release: the row goes and the error reaches the user.
        m.cancel();
        throw;
    }
    m.field(u"CODIGO_EMPRESA"_s).setValue(EmpresaSelecionada());
    m.field(u"DATA"_s).setValue(frame::DataServidor(banco()).date());
    // Explicit zeros keep the flags from being Null. VENDA_LIBERADA matters most, because the list
    // statement reads a stored Null as 1; the detail window replaces the 0 once it finds a table
    // price.
    for (const char* nome : {"ALTERA_COMISSAO", "ALTERA_PRECO_CUSTO", "VENDA_LIBERADA", "REDE"})
        m.field(QLatin1String(nome)).setValue(0);
    m.field(u"USUARIO"_s).setValue(frame::UsuarioBanco(banco()));
    // Under any other setting the row keeps an empty header for the user to fill in.
    if (frame::LeConfig(banco(), u"calculo_faturamento"_s).toString() != u"METODO_C") return;
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlUltimoCabecalho), {{u"empresa"_s, EmpresaSelecionada()}});
    if (r.rowCount() == 0) return;
    // Columns are copied by name, so each column of kSqlUltimoCabecalho must also be a column of
    // kSqlLiberacoes. Product, prices and dates are not selected there and keep their values.
    for (int c = 0; c < r.columnCount(); ++c)
        m.field(r.columnName(c).toUpper()).setValue(r.value(0, c));
}

// Collects everything the posting rules need into one LeituraPostagemLiberacao, so PostaLiberacao
// can decide over plain values. An exception raised here stops the post.
void TF_LiberacaoPreco::MainTableBeforePost()
{
    platform::Dataset& m = *MainTable;
    // Taken before the rules run; the loop at the end compares against it to find what they
    // changed.
    const QVariantMap linha = valoresDaLinha(m, false);
    // The statement starts from a one-row subselect with an outer join, so row 0 exists even when
    // nothing matches. An unknown entity then reads as inactive (0) and an unknown table as Null,
    // which sets tabelaExiste to false.
    const platform::Result r = banco().exec(
        QString::fromUtf8(kSqlLeituraPostagem),
        {{u"cliente"_s, platform::valueOrZero(linha.value(u"CODIGO_ENTIDADE_CLIENTE"_s))},
         {u"representante"_s, platform::valueOrZero(linha.value(u"CODIGO_ENTIDADE_REPRESENTANTE"_s))},
         {u"numero_tabela"_s, platform::textOf(linha.value(u"NUMERO_TABELA"_s))},
         {u"descentralizada"_s, TabelaPrecoDescentralizada()},
         {u"empresa"_s, linha.value(u"CODIGO_EMPRESA"_s)}});
    LeituraPostagemLiberacao l;
    l.clienteAtivo = r.value(0, 0).toInt() == 1;
    l.representanteAtivo = r.value(0, 1).toInt() == 1;
    l.tabelaExiste = !platform::isNull(r.value(0, 2));
    l.tipoPreco = r.value(0, 3).toString().trimmed();
    l.variacaoUnidadeVendida = r.value(0, 4).toInt();
    // The quantity counts only for a table whose price varies with the quantity sold: with
    // PESO_MINIMO_LIBERACAO 500 the price is looked up for 500 when the variation is 1, and for 0
    // otherwise.
    const double quantidade =
        l.variacaoUnidadeVendida == 1 ? platform::valueOrZero(linha.value(u"PESO_MINIMO_LIBERACAO"_s)) : 0;
    // Without a product there is no price to look up, and precoTabela keeps its initial state for
    // the rules.
    if (!platform::isNull(linha.value(u"SEQUENCIAL_PRODUTO"_s)))
        l.precoTabela = PrecoTabelaProduto(banco(), linha.value(u"SEQUENCIAL_TABELA_PRECO"_s),
                                           linha.value(u"SEQUENCIAL_PRODUTO"_s),
                                           linha.value(u"SEQUENCIAL_CONDICAO_PAGAMENTO"_s), quantidade);
    l.condicaoAdmissivel = CondicaoAdmissivel(banco(), linha.value(u"CODIGO_CLIENTE"_s),
                                              linha.value(u"SEQUENCIAL_TABELA_PRECO"_s),
                                              linha.value(u"SEQUENCIAL_CONDICAO_PAGAMENTO"_s));
    l.faixas = FaixasUsuario(banco());
    l.permitido = PermissaoForaFaixaDe(banco());
    // An insert has no earlier row, so the rules get an empty map and the insert flag. An edit
    // gets the values from before the change to compare with.
    PostagemLiberacao p{linha, m.state() == platform::DatasetState::Insert ? QVariantMap() : valoresDaLinha(m, true),
                        m.state() == platform::DatasetState::Insert, frame::UsuarioBanco(banco()), l};
    // A refusal is raised: the detail window's save rolls back, then shows it and focuses its control.
    if (const std::optional<frame::Recusa> recusa = PostaLiberacao(p)) frame::LevantaRecusa(*recusa);
    // Only values that differ from the snapshot are written, so fields the rules left alone are
    // not touched. Every key the rules add or change must name a field of MainTable.
    for (auto it = p.linha.cbegin(); it != p.linha.cend(); ++it)
        if (it.value() != linha.value(it.key())) m.field(it.key()).setValue(it.value());
}

} // namespace tulva::orders::prices
