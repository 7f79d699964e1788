#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"

#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"
#include "frame/TrechoSQL.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Currency.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/WaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {
namespace {

// The supplier's free expenses whose account is the company's (an expense without an account is
// left out by that condition), each unselected as read.
const char* const kSqlViagemDespesa = R"(
    SELECT /*PRG #1755*/ d.id_cte_viagem, d.id_cte_viagem_despesa, d.id_objeto_custo_item_entrada, d.quantidade, d.despesa_valor,
           b.id_bem, b.descricao AS descricao_bem, c.codigo_conta_contabil, c.conta AS conta_contabil, c.descricao AS descricao_conta,
           o.codigo_objeto_custo, o.descricao AS descricao_obj_custo, 0 AS selecionado
      FROM tulva_fis.cte_viagem_despesa d
      LEFT JOIN tulva_fis.bem b ON b.id_bem = d.id_bem
      LEFT JOIN tulva_fis.conta_contabil c ON c.codigo_conta_contabil = d.codigo_conta_contabil
      LEFT JOIN tulva_ger.objeto_custo o ON o.codigo_objeto_custo = d.codigo_objeto_custo
     WHERE d.id_objeto_custo_item_entrada IS NULL
       AND d.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)
       AND c.codigo_empresa = CAST(:codigo_empresa AS numeric)
     ORDER BY d.id_cte_viagem, d.id_cte_viagem_despesa)";

// "&Grava"'s unit: the lines' keys in one statement, the lines in one, the expenses marked in one.
const char* const kSqlChavesLinhas = R"(
    SELECT /*PRG #1755*/ nextval('tulva_mat.sq_objeto_custo_item_entrada') FROM generate_series(1, CAST(:quantas AS integer)))";
// One line per selected expense: the item's note, material and stock room, the expense's cost
// object, vehicle and quantity, the commitment of its account, the value shown.
const char* const kSqlInsereLinhas = R"(
    INSERT /*PRG #1755*/ INTO tulva_mat.objeto_custo_item_entrada
           (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_objeto_custo,
            codigo_empenho, valor, id_bem, quantidade_combustivel)
    SELECT s.linha, CAST(:nota AS numeric), CAST(:material AS numeric), CAST(:almoxarifado AS numeric), d.codigo_objeto_custo,
           (SELECT e.codigo_empenho FROM tulva_ger.empenho e WHERE e.codigo_conta_contabil = d.codigo_conta_contabil
             ORDER BY e.codigo_empenho LIMIT 1),
           s.valor, d.id_bem, d.quantidade
      FROM unnest(CAST(:linhas AS numeric[]), CAST(:despesas AS numeric[]), CAST(:valores AS numeric[])) AS s (linha, despesa, valor)
      JOIN tulva_fis.cte_viagem_despesa d ON d.id_cte_viagem_despesa = s.despesa)";
// Only a still free expense is marked: one taken meanwhile by another line refuses the unit.
const char* const kSqlMarcaDespesas = R"(
    UPDATE /*PRG #1755*/ tulva_fis.cte_viagem_despesa d SET id_objeto_custo_item_entrada = s.linha
      FROM unnest(CAST(:linhas AS numeric[]), CAST(:despesas AS numeric[])) AS s (linha, despesa)
     WHERE d.id_cte_viagem_despesa = s.despesa AND d.id_objeto_custo_item_entrada IS NULL)";

QString ListaNumeros(const QStringList& valores) { return u'{' + valores.join(u',') + u'}'; }

} // namespace

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TF_Nota_Entrada_Detalhe_Item_Novo& item,
                                                                                     const QVariant& codigoEmpresa,
                                                                                     const QVariant& codigoFornecedor)
    : TF_EntryGrid2(&item), item_(item)
{
    using platform::Arrange, platform::grow;
    setObjectName(u"F_Nota_Entrada_Detalhe_Item_Despesa_Novo"_s);
    setWindowTitle(u"Distribuição Financiera de Despesa"_s);
    platform::Database* banco = item.MainTable ? item.MainTable->database() : nullptr;
    platform::FormBuilder ui(this, banco);
    for (QPushButton* b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print}) EscondeBotao(b);
    btnGravar = AdicionaBotao(u"btnGravar"_s, u"&Grava"_s, {}, B_Sair);
    btnLocalizar = AdicionaBotao(u"btnLocalizar"_s, u"&Localizar"_s, {}, B_Sair);

    // The list: the window's MainTable, cached; the statement's update writes only the line key.
    Q_ViagemDespesa = MainTable;
    Q_ViagemDespesa->setObjectName(u"Q_ViagemDespesa"_s);
    if (banco) Q_ViagemDespesa->setDatabase(banco);
    Q_ViagemDespesa->setSql(QString::fromUtf8(kSqlViagemDespesa));
    Q_ViagemDespesa->bind(u"codigo_fornecedor"_s, codigoFornecedor).bind(u"codigo_empresa"_s, codigoEmpresa);
    UPD_MainTable->modifySql = uR"(UPDATE tulva_fis.cte_viagem_despesa SET id_objeto_custo_item_entrada = :ID_OBJETO_CUSTO_ITEM_ENTRADA
         WHERE id_cte_viagem_despesa = :OLD_ID_CTE_VIAGEM_DESPESA)"_s;
    Q_ViagemDespesa->afterOpen = [](platform::Dataset& q) {
        if (platform::Field* f = q.findField(u"DESPESA_VALOR"_s)) f->displayFormat = u"0.00"_s;
    };
    Q_ViagemDespesa->afterPost = [this](platform::Dataset&) { AtualizaTotal(); };

    platform::Area corpo = platform::Area::over(Corpo, Corpo->layout(), Arrange::Column);
    platform::Area busca = corpo.panel(u"Panel2"_s, Arrange::Row);
    ComboCampo = busca.combo(u"ComboCampo"_s, u"&Campo"_s);
    ComboBox2 = busca.combo(u"ComboBox2"_s, u"&Operador"_s);
    ComboBox2->addItems({u"Contendo"_s, u"Iniciado"_s, u"Finalizado"_s, u"="_s, u"<"_s, u"<="_s, u">"_s, u">="_s, u"<>"_s});
    edPesquisa = busca.lineEdit(u"edPesquisa"_s, u"Co&nteúdo"_s, grow());

    // The selection grid in place of the base's plain list, which lets the data source go (a hidden
    // grid would still build its rows on every read).
    Grid->setDataSource(nullptr);
    Grid->hide();
    const QColor editavel(255, 255, 225);
    grdClientes = corpo.grid(u"grdClientes"_s, DS_MainTable,
                             {{.fieldName = u"SELECIONADO"_s, .title = u"Selecionado"_s, .width = 80, .color = editavel, .check = true,
                               .postAtOnce = true},
                              {.fieldName = u"ID_CTE_VIAGEM"_s, .title = u"Viagem"_s, .width = 70, .readOnly = true},
                              {.fieldName = u"ID_BEM"_s, .title = u"Cód. Veiculo"_s, .width = 80, .readOnly = true},
                              {.fieldName = u"DESCRICAO_BEM"_s, .title = u"Descrição Veiculo"_s, .width = 180, .readOnly = true},
                              {.fieldName = u"CONTA_CONTABIL"_s, .title = u"Conta"_s, .width = 90, .readOnly = true},
                              {.fieldName = u"DESCRICAO_CONTA"_s, .title = u"Descrição Conta"_s, .width = 180, .readOnly = true},
                              {.fieldName = u"CODIGO_OBJETO_CUSTO"_s, .title = u"Cód. Obj. Custo"_s, .width = 90, .readOnly = true},
                              {.fieldName = u"DESCRICAO_OBJ_CUSTO"_s, .title = u"Descrição Objeto Custo"_s, .width = 180, .readOnly = true},
                              {.fieldName = u"DESPESA_VALOR"_s, .title = u"Valor Despesa"_s, .width = 100, .color = editavel,
                               .footerSum = true, .footerFormat = u",0.00"_s}},
                             grow(), platform::GridMode::Editable);
    grdClientes->setBands({{QString(), 1}, {u"Veículo"_s, 3}, {u"Conta contábil"_s, 2}, {u"Objeto de Custo"_s, 2}, {QString(), 1}});
    grdClientes->setFooter(true);
    Grid = grdClientes;
    Grid->onTitleClick = [this](platform::DBGrid&, int coluna) { CliqueTitulo(coluna); };

    platform::Area rodape = corpo.panel(u"Panel1"_s, Arrange::Row);
    btnMarcarTodosImportar = rodape.button(u"btnMarcarTodosImportar"_s, u"Marcar todos"_s);
    btnDesmarcarTodosImportar = rodape.button(u"btnDesmarcarTodosImportar"_s, u"Desmarcar todos"_s);
    btnInverterTodosImportar = rodape.button(u"btnInverterTodosImportar"_s, u"Inverter seleção"_s);
    rodape.stretch();
    rodape.label(u"Label1"_s, u"Total Selecionado:"_s);
    lblTotal = rodape.label(u"lblTotal"_s, QString());
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotal->setMinimumWidth(140);

    ui.on(btnLocalizar, [this] { btnLocalizarClick(); });
    ui.on(btnGravar, [this] { btnGravarClick(); });
    ui.on(btnMarcarTodosImportar, [this] { btnMarcarTodosImportarClick(); });
    ui.on(btnDesmarcarTodosImportar, [this] { btnDesmarcarTodosImportarClick(); });
    ui.on(btnInverterTodosImportar, [this] { btnInverterTodosImportarClick(); });
    // Leaving the search text with something in it searches.
    ui.on(edPesquisa, &QLineEdit::editingFinished, [this] {
        if (!edPesquisa->text().trimmed().isEmpty()) btnLocalizarClick();
    });
    resize(1240, 480);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormShow()
{
    TF_EntryGrid2::FormShow();
    ComboCampo->clear();
    for (const platform::GridColumn& c : grdClientes->columns()) ComboCampo->addItem(c.title);
    ComboCampo->setCurrentIndex(2); // "Cód. Veiculo"
    ComboBox2->setCurrentIndex(0);  // "Contendo"
    lblTotal->setText(platform::formatFloat(u",0000000000.00"_s, 0));
}

std::pair<QString, QVariant> TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Predicado(const QString& campo, const QString& operador,
                                                                                const QString& valor) const
{
    // The list's own columns only, as the statement names them; the value bound, never written in.
    QStringList colunas;
    for (const QString& n : Q_ViagemDespesa->fieldNames()) colunas << n.toLower();
    const platform::Field& f = Q_ViagemDespesa->field(campo);
    const frame::CondicaoPesquisa c = frame::MontaCondicaoPesquisa(campo.toLower(), colunas, f.type(), operador, valor);
    QString sql = c.sql;
    if (sql.startsWith(u"WHERE "_s)) sql = sql.mid(6);
    return {sql, c.valor};
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnLocalizarClick()
{
    QString campo;
    for (const platform::GridColumn& c : grdClientes->columns())
        if (c.title == ComboCampo->currentText()) campo = c.fieldName;
    if (campo.isEmpty() || !Q_ViagemDespesa->active()) return;
    platform::WaitCursor espera;
    const QString valor = edPesquisa->text().trimmed();
    if (valor.isEmpty()) {
        AplicaFiltro(QString());
        return;
    }
    // A number column takes a number in the local form.
    if (frame::CampoNumerico(Q_ViagemDespesa->field(campo).type()) && !platform::parseTypedDecimal(valor)) {
        platform::Messages::erro(u"Valor Inválido!"_s);
        return;
    }
    const auto [condicao, parametro] = Predicado(campo, ComboBox2->currentText(), valor.toUpper());
    // A condition already in force reopens nothing (the selection stays); another one reads the
    // list again, every row unselected.
    AplicaFiltro(condicao, {{frame::ParametroPesquisa(), parametro}});
    AtualizaTotal();
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Marca(Marcacao m)
{
    platform::Query& q = *Q_ViagemDespesa;
    if (!q.active() || q.isEmpty()) return;
    if (q.editing()) q.post();
    const platform::Bookmark onde = q.bookmark();
    q.disableControls();
    const auto fim = qScopeGuard([&] {
        q.gotoBookmark(onde);
        q.enableControls();
        AtualizaTotal();
    });
    for (q.first(); !q.eof(); q.next()) {
        const int atual = q.field(u"SELECIONADO"_s).value().toInt();
        const int novo = m == Marcacao::Todos ? 1 : m == Marcacao::Nenhum ? 0 : 1 - atual;
        if (novo == atual) continue;
        q.edit();
        q.field(u"SELECIONADO"_s).setValue(novo);
        q.post();
    }
}

double TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::TotalSelecionado() const
{
    double total = 0;
    const platform::Query& q = *Q_ViagemDespesa;
    if (!q.active()) return 0;
    const platform::Field& selecionado = q.field(u"SELECIONADO"_s);
    const platform::Field& valor = q.field(u"DESPESA_VALOR"_s);
    for (int i = 0; i < q.recordCount(); ++i)
        if (q.valueAt(i, selecionado).toInt() == 1) total += q.valueAt(i, valor).toDouble();
    return total;
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::AtualizaTotal()
{
    lblTotal->setText(platform::formatFloat(u",00000000.00"_s, TotalSelecionado()));
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnGravarClick()
{
    platform::Query& q = *Q_ViagemDespesa;
    // Whatever happens the window closes.
    const auto fecha = qScopeGuard([this] { close(); });
    if (!q.active()) return;
    if (q.editing()) q.post();
    QStringList despesas, valores;
    const platform::Field& selecionado = q.field(u"SELECIONADO"_s);
    const platform::Field& valor = q.field(u"DESPESA_VALOR"_s);
    const platform::Field& chave = q.field(u"ID_CTE_VIAGEM_DESPESA"_s);
    for (int i = 0; i < q.recordCount(); ++i)
        if (q.valueAt(i, selecionado).toInt() == 1) {
            despesas << q.valueAt(i, chave).toString();
            valores << platform::Currency::fromVariant(q.valueAt(i, valor)).toString();
        }
    if (despesas.isEmpty()) return;
    platform::Connection& banco = q.database()->connection();
    platform::Transaction unidade(banco);
    const platform::Result chaves = banco.exec(QString::fromUtf8(kSqlChavesLinhas), {{u"quantas"_s, int(despesas.size())}});
    QStringList linhas;
    for (int i = 0; i < chaves.rowCount(); ++i) linhas << chaves.value(i, 0).toString();
    const QVariant nota = item_.MainTable->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value();
    banco.execute(QString::fromUtf8(kSqlInsereLinhas),
                  {{u"nota"_s, nota},
                   {u"material"_s, item_.MainTable->field(u"CODIGO_MATERIAL"_s).value()},
                   {u"almoxarifado"_s, item_.MainTable->field(u"CODIGO_ALMOXARIFADO"_s).value()},
                   {u"linhas"_s, ListaNumeros(linhas)},
                   {u"despesas"_s, ListaNumeros(despesas)},
                   {u"valores"_s, ListaNumeros(valores)}});
    const qint64 marcadas =
        banco.execute(QString::fromUtf8(kSqlMarcaDespesas), {{u"linhas"_s, ListaNumeros(linhas)}, {u"despesas"_s, ListaNumeros(despesas)}});
    if (marcadas != despesas.size())
        throw platform::Error(u"Uma das despesas selecionadas já foi distribuída por outro usuário. Nenhuma linha foi gravada."_s);
    unidade.commit();
    q.cancelUpdates();
}

} // namespace tulva::entry_notes::items
