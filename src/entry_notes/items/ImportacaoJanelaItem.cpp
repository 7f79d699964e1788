// The item window's import tab: the declaration, its values, the intermediary and the additions.
#include "entry_notes/items/ImportacaoItem.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"
#include "entry_notes/items/TF_NotaEntradaDetalheItemAdicao_Novo.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {
namespace {

// The active suppliers: the exporter's and a manufacturer's lookup, and the check of a typed code.
const char* const kSqlPesquisaFornecedorAtivo = R"(
    SELECT /*PRG #1755*/ f.codigo_fornecedor AS "Código", f.razao_social AS "Razão Social", f.cgc AS "CGC",
           f.nome_fantasia AS "Fantasia"
      FROM tulva_mat.fornecedor f
     WHERE f.situacao = 'A'
     ORDER BY f.razao_social)";
const char* const kSqlFornecedorAtivo = R"(
    SELECT /*PRG #1755*/ f.razao_social, f.id_entidade
      FROM tulva_mat.fornecedor f
     WHERE f.situacao = 'A'
       AND f.codigo_fornecedor = CASE WHEN CAST(:codigo AS varchar) ~ '^[0-9]+$'
                                      THEN CAST(CAST(:codigo AS varchar) AS numeric) END)";
// The clearance states (EX, abroad, is none).
const char* const kSqlPesquisaEstado = R"(
    SELECT /*PRG #1755*/ e.uf AS "UF", e.nome AS "Nome" FROM tulva_mat.estado e WHERE e.uf <> 'EX' ORDER BY e.uf)";
// Every entity may be the intermediary.
const char* const kSqlPesquisaEntidade = R"(
    SELECT /*PRG #1755*/ e.id_entidade AS "Código", e.nome AS "Nome" FROM tulva_ven.entidade e ORDER BY e.nome)";
const char* const kSqlEntidade = R"(
    SELECT /*PRG #1755*/ e.nome, e.id_entidade FROM tulva_ven.entidade e
     WHERE e.id_entidade = CASE WHEN CAST(:id AS varchar) ~ '^[0-9]+$' THEN CAST(CAST(:id AS varchar) AS numeric) END)";

bool Focavel(QWidget* w) { return w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus; }

QStringList Rotulos(const auto& tabela)
{
    QStringList r;
    for (const CodigoNfe& c : tabela) r << QString::fromUtf8(c.rotulo);
    return r;
}
QStringList Codigos(const auto& tabela)
{
    QStringList r;
    for (const CodigoNfe& c : tabela) r << QString::number(c.codigo);
    return r;
}

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaImportacao(platform::FormBuilder& ui, platform::Area& importacao)
{
    using platform::Arrange, platform::at, platform::grow;
    platform::DataSource* fonte = &detalhe_.FonteItemEntrada();
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    const auto texto = [fonte](platform::Area& a, const char* nome, const char* c, platform::Place p) {
        auto* t = a.make<platform::DBText>(QString::fromLatin1(nome), {}, p);
        t->setDataSource(fonte);
        t->setDataField(QString::fromLatin1(c));
        t->setMinimumWidth(220);
        return t;
    };

    platform::Area di = importacao.page(PageControl2, u"TabSheet3"_s, u"Declaração de Importação"_s, Arrange::GridCaptionsAbove);
    TabSheet3 = di.widget();
    cxDBRadioGroup2 = di.radioGroup(u"cxDBRadioGroup2"_s, campo("TIPO_DI"), u"Tipo"_s,
                                    {u"Declaração de Importação"_s, u"Declaração Simplificada de Importação"_s}, at(1, 0, 1, 4));
    cxDBRadioGroup2->setItems({u"Declaração de Importação"_s, u"Declaração Simplificada de Importação"_s}, {u"0"_s, u"1"_s});
    cxDBRadioGroup2->setColumns(2);
    DBEdit62 = di.edit(u"DBEdit62"_s, campo("NUMERO_DI"), u"Número DI"_s, at(3, 0));
    DBEdit63 = di.edit(u"DBEdit63"_s, campo("NUMERO_ACDRAW"), u"Ato Concessório Drawback"_s, at(3, 1));
    cxDBDateEdit1 = di.dateEdit(u"cxDBDateEdit1"_s, campo("DATA_REGISTRO_DI"), u"Data Registro DI"_s, at(3, 2));
    DBEdit66 = di.edit(u"DBEdit66"_s, campo("UF_DESEMBARACO"), u"UF Desembaraço"_s, at(5, 0));
    DBEdit66->setMaxLength(2);
    B_UF_Desembaracao = di.lookupButton(u"B_UF_Desembaracao"_s, at(5, 1));
    DBText17 = texto(di, "DBText17", "NOME_UF_DESEMBARACO", at(5, 2));
    DBEdit67 = di.edit(u"DBEdit67"_s, campo("LOCAL_DESEMBARACO"), u"Local Desembaraço"_s, at(7, 0));
    cxDBDateEdit2 = di.dateEdit(u"cxDBDateEdit2"_s, campo("DATA_DESEMBARACO"), u"Data Desembaraço"_s, at(7, 1));
    DBEdtExportador = di.edit(u"DBEdtExportador"_s, campo("CODIGO_FORNECEDOR_EXPORTADOR"), u"Exportador"_s, at(9, 0));
    B_exportador = di.lookupButton(u"B_exportador"_s, at(9, 1));
    DBTxtEsportador = texto(di, "DBTxtEsportador", "NOME_EXPORTADOR", at(9, 2));
    di.stretchColumn(3);

    platform::Area valores = importacao.page(PageControl2, u"TabSheet11"_s, u"Valores"_s, Arrange::GridCaptionsAbove);
    TabSheet11 = valores.widget();
    DBEdit26 = valores.edit(u"DBEdit26"_s, campo("BASE_CALCULO_IMPORTACAO"), u"Base Cálculo Imposto"_s, at(1, 0));
    DBEdit36 = valores.edit(u"DBEdit36"_s, campo("DESPESAS_ADUANEIRAS"), u"Despesas Aduaneiras"_s, at(1, 1));
    DBEdit61 = valores.edit(u"DBEdit61"_s, campo("VALOR_IMPOSTO_IMPORTACAO"), u"Valor Imposto Importação"_s, at(1, 2));
    DBEdit64 = valores.edit(u"DBEdit64"_s, campo("IOF"), u"Valor IOF"_s, at(1, 3));
    valores.stretchColumn(4);

    platform::Area geral = importacao.page(PageControl2, u"TS_Geral"_s, u"Intermediador"_s, Arrange::Grid);
    TS_Geral = geral.widget();
    rgViaTransporteIntermediador = geral.radioGroup(u"rgViaTransporteIntermediador"_s, campo("TPVIA_TRANSPORTE_INTERMEDIARIO"),
                                                    u"Via Transporte Intermediador"_s, {}, at(0, 0, 1, 4));
    rgViaTransporteIntermediador->setItems(Rotulos(ViasTransporte()), Codigos(ViasTransporte()));
    rgViaTransporteIntermediador->setColumns(2);
    lbValorAdicionalRenovacao = geral.label(u"lbValorAdicionalRenovacao"_s, u"Valor Adicional Renovação M. Mercante"_s, at(1, 0));
    DBEValorAdicionalRenovacao = geral.edit(u"DBEValorAdicionalRenovacao"_s, campo("IMPORT_VALOR_ADICIONAL_RENOV"), {}, at(1, 1));
    rgTipoIntermediador = geral.radioGroup(u"rgTipoIntermediador"_s, campo("IMPORT_TIPO_INTERMEDIADOR"), u"Tipo Intermediador"_s,
                                           {}, at(2, 0, 1, 4));
    rgTipoIntermediador->setItems(Rotulos(TiposIntermediador()), Codigos(TiposIntermediador()));
    lbIntermediador = geral.label(u"lbIntermediador"_s, u"Intermediador"_s, at(3, 0));
    DBIntermediador = geral.edit(u"DBIntermediador"_s, campo("IMPORT_ID_ENTIDADE_INTER"), {}, at(3, 1));
    b_Intermediador = geral.lookupButton(u"b_Intermediador"_s, at(3, 2));
    DBTxtIntermediador = texto(geral, "DBTxtIntermediador", "NOME_ENTIDADE_INTERMEDIADOR", at(3, 3));
    geral.stretchColumn(3);
    lbValorAdicionalRenovacao->hide();
    DBEValorAdicionalRenovacao->hide();

    platform::Area adicao = importacao.page(PageControl2, u"TS_Adicao"_s, u"Adição"_s, Arrange::Column);
    TS_Adicao = adicao.widget();
    platform::Area grupo = adicao.group(u"GroupBoxAdicao"_s, u"Adição"_s, Arrange::Column, grow());
    DBGridAdicao = grupo.grid(u"DBGridAdicao"_s, DS_Adicao,
                              {{u"NUMERO_ADICAO"_s, u"Número Adição"_s, 90},
                               {u"CODIGO_FABRICANTE"_s, u"Código Fabricante"_s, 110},
                               {u"DESCONTO"_s, u"Desconto"_s, 100}},
                              grow());
    platform::Area botoes = grupo.nested(Arrange::Row);
    b_AdicionaAdicao = botoes.button(u"b_AdicionaAdicao"_s, u"Adiciona"_s);
    b_ModificaAdicao = botoes.button(u"b_ModificaAdicao"_s, u"Modifica"_s);
    b_ExcluiAdicao = botoes.button(u"b_ExcluiAdicao"_s, u"Exclui"_s);
    botoes.stretch();
    PopupMenu6 = ui.menu("PopupMenu6");
    ui.item(PopupMenu6, "Adiciona4", "Adiciona", Qt::Key_Insert, b_AdicionaAdicao);
    ui.item(PopupMenu6, "Modifica4", "Modifica", Qt::Key_Return, b_ModificaAdicao);
    ui.item(PopupMenu6, "Exclui4", "Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), b_ExcluiAdicao);
    DBGridAdicao->setContextMenuPolicy(Qt::CustomContextMenu);
    ui.on(DBGridAdicao, &QWidget::customContextMenuRequested,
          [this](const QPoint& p) { PopupMenu6->popup(DBGridAdicao->viewport()->mapToGlobal(p)); });
    ui.on(DBGridAdicao, &QAbstractItemView::doubleClicked, [this] { SpeedButton13Click(); });
    ui.on(b_AdicionaAdicao, [this] { SpeedButton12Click(); });
    ui.on(b_ModificaAdicao, [this] { SpeedButton13Click(); });
    ui.on(b_ExcluiAdicao, [this] { SpeedButton14Click(); });

    // A new addition: its key and its item. Before a post: a number and a manufacturer.
    Q_Adicao->afterInsert = [this](platform::Dataset& q) {
        q.field(u"ID_ITEM_ENTRADA_ADICAO"_s).setValue(
            frame::ProximoSequencial(MainTable->database()->connection(), u"TULVA_MAT.SQ_ITEM_ENTRADA_ADICAO"_s));
        q.field(u"SEQUENCIAL_ITEM_ENTRADA"_s).setValue(valorItem("SEQUENCIAL_ITEM_ENTRADA"));
    };
    Q_Adicao->beforePost = [](platform::Dataset& q) {
        // Raised inside the save's unit: the additions window tells it after the rollback and
        // focuses its control.
        if (q.field(u"NUMERO_ADICAO"_s).value().toString().trimmed().isEmpty())
            frame::LevantaRecusa({u"O campo número adição deve ser informado!"_s, {}, u"DBEdit1"_s});
        if (q.field(u"CODIGO_FABRICANTE"_s).value().toString().trimmed().isEmpty())
            frame::LevantaRecusa({u"Código do Fabricante inválido ou não informado!"_s, {}, u"DBEdtCodFabricante"_s});
    };

    ui.on(B_UF_Desembaracao, [this] { B_UF_DesembaracaoClick(); });
    ui.on(B_exportador, [this] { B_exportadorClick(); });
    ui.on(b_Intermediador, [this] { b_IntermediadorClick(); });
    DBEdit66->onExit = [this](QWidget&) { DBEdit66Exit(); };
    DBEdtExportador->onExit = [this](QWidget&) { DBEdtExportadorExit(); };
    DBIntermediador->onExit = [this](QWidget&) { DBIntermediadorExit(); };
    rgTipoIntermediador->onChange = [this](QWidget&) { rgTipoIntermediadorClick(); };
    rgViaTransporteIntermediador->onChange = [this](QWidget&) { rgViaTransporteIntermediadorClick(); };
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit66, DBEdtExportador, DBIntermediador}) w->installEventFilter(this);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::VisibilidadeImportacao()
{
    const bool maritima = MostraRenovacaoMarinhaMercante(IndiceDoCodigo(ViasTransporte(), valorItem("TPVIA_TRANSPORTE_INTERMEDIARIO").toInt()));
    lbValorAdicionalRenovacao->setVisible(maritima);
    DBEValorAdicionalRenovacao->setVisible(maritima);
    const bool intermediador = MostraIntermediador(IndiceDoCodigo(TiposIntermediador(), valorItem("IMPORT_TIPO_INTERMEDIADOR").toInt()));
    for (QWidget* w : std::initializer_list<QWidget*>{lbIntermediador, DBIntermediador, b_Intermediador, DBTxtIntermediador})
        w->setVisible(intermediador);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit66Exit()
{
    if (!MainTable || !MainTable->editing()) return;
    const QString uf = DBEdit66->text().trimmed().toUpper();
    // The state is kept in upper case, as the edit shows it.
    if (valorItem("UF_DESEMBARACO").toString() != uf) colocaCampo("UF_DESEMBARACO", uf.isEmpty() ? QVariant() : QVariant(uf));
    // Not registered, or EX: no name, no message.
    colocaCampo("NOME_UF_DESEMBARACO",
                uf.isEmpty() ? QVariant()
                             : frame::BuscaValor(MainTable->database()->connection(), u"TULVA_MAT.ESTADO"_s, u"NOME"_s, u"UF"_s, uf,
                                                 u"UF <> 'EX'"_s));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_UF_DesembaracaoClick()
{
    if (Focavel(DBEdit66)) DBEdit66->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(QString::fromUtf8(kSqlPesquisaEstado), 1, escolhido, frame::pgWordSearch, 1, 1);
    if (platform::isNull(escolhido)) return;
    if (!MainTable->editing()) MainTable->edit();
    colocaCampo("UF_DESEMBARACO", escolhido);
    DBEdit66Exit();
}

QVariant TF_Nota_Entrada_Detalhe_Item_Novo::PesquisaFornecedorAtivo()
{
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(QString::fromUtf8(kSqlPesquisaFornecedorAtivo), 1, escolhido, frame::pgWordSearch, 1, 1);
    return escolhido;
}

std::optional<std::pair<QString, QVariant>> TF_Nota_Entrada_Detalhe_Item_Novo::FornecedorAtivo(const QString& codigo) const
{
    if (!MainTable || codigo.trimmed().isEmpty()) return std::nullopt;
    const platform::Result r =
        MainTable->database()->connection().exec(QString::fromUtf8(kSqlFornecedorAtivo), {{u"codigo"_s, codigo.trimmed()}});
    if (r.rowCount() == 0) return std::nullopt;
    return std::pair<QString, QVariant>(r.value(0, 0).toString(), r.value(0, 1));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_exportadorClick()
{
    if (Focavel(DBEdtExportador)) DBEdtExportador->setFocus(Qt::OtherFocusReason);
    const QVariant codigo = PesquisaFornecedorAtivo();
    if (platform::isNull(codigo)) return;
    if (!MainTable->editing()) MainTable->edit();
    colocaCampo("CODIGO_FORNECEDOR_EXPORTADOR", codigo);
    DBEdtExportadorExit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdtExportadorExit()
{
    if (!MainTable || !MainTable->editing()) return;
    const auto f = FornecedorAtivo(DBEdtExportador->text());
    colocaCampo("NOME_EXPORTADOR", f ? QVariant(f->first) : QVariant());
    colocaCampo("ID_ENTIDADE_EXPORTADOR", f ? f->second : QVariant());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::rgTipoIntermediadorClick()
{
    const bool mostra = MostraIntermediador(rgTipoIntermediador->itemIndex());
    for (QWidget* w : std::initializer_list<QWidget*>{lbIntermediador, DBIntermediador, b_Intermediador, DBTxtIntermediador})
        w->setVisible(mostra);
    if (!mostra && MainTable && MainTable->editing()) {
        colocaCampo("NOME_ENTIDADE_INTERMEDIADOR", QVariant());
        colocaCampo("IMPORT_ID_ENTIDADE_INTER", QVariant());
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::rgViaTransporteIntermediadorClick()
{
    const bool mostra = MostraRenovacaoMarinhaMercante(rgViaTransporteIntermediador->itemIndex());
    lbValorAdicionalRenovacao->setVisible(mostra);
    DBEValorAdicionalRenovacao->setVisible(mostra);
    if (!mostra && MainTable && MainTable->editing()) colocaCampo("IMPORT_VALOR_ADICIONAL_RENOV", 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_IntermediadorClick()
{
    if (Focavel(DBIntermediador)) DBIntermediador->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(QString::fromUtf8(kSqlPesquisaEntidade), 1, escolhido, frame::pgWordSearch, 1, 1);
    if (platform::isNull(escolhido)) return;
    if (!MainTable->editing()) MainTable->edit();
    colocaCampo("IMPORT_ID_ENTIDADE_INTER", escolhido);
    DBIntermediadorExit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBIntermediadorExit()
{
    if (!MainTable || !MainTable->editing()) return;
    const QString id = DBIntermediador->text().trimmed();
    const platform::Result r = id.isEmpty() ? platform::Result()
                                            : MainTable->database()->connection().exec(QString::fromUtf8(kSqlEntidade), {{u"id"_s, id}});
    const bool achou = r.rowCount() > 0;
    colocaCampo("NOME_ENTIDADE_INTERMEDIADOR", achou ? r.value(0, 0) : QVariant());
    colocaCampo("IMPORT_ID_ENTIDADE_INTER", achou ? r.value(0, 1) : QVariant());
}

QDialog* TF_Nota_Entrada_Detalhe_Item_Novo::JanelaAdicao()
{
    if (!F_Adicao_ && SubJanelasItemEntrada().adicao) F_Adicao_ = SubJanelasItemEntrada().adicao(*this);
    return F_Adicao_;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton12Click()
{
    if (!b_AdicionaAdicao->isEnabled() || !MainTable) return;
    auto* janela = qobject_cast<frame::TF_DetailGrid2*>(JanelaAdicao());
    if (!janela) return;
    // The item's normal save first (its posting rules, its unit), so that a new item is stored
    // before its first addition; a refusal raises here and no addition opens.
    if (MainTable->editing()) GravaItemDistribuicao();
    if (!b_AdicionaAdicao->isEnabled()) return;
    if (!Q_Adicao->active()) Q_Adicao->bind(u"sequencial_item_entrada"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA")).open();
    janela->NovoRegistro(*Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton13Click()
{
    if (!b_ModificaAdicao->isEnabled() || !Q_Adicao->active() || Q_Adicao->isEmpty()) return;
    if (auto* janela = qobject_cast<frame::TF_DetailGrid2*>(JanelaAdicao())) janela->AlteraRegistro(*Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton14Click()
{
    if (!b_ExcluiAdicao->isEnabled() || !Q_Adicao->active() || Q_Adicao->isEmpty()) return;
    if (auto* janela = qobject_cast<frame::TF_DetailGrid5*>(JanelaAdicao())) janela->ExcluiRegistro(*Q_Adicao, true);
}

} // namespace tulva::entry_notes::items
