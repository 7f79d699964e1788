// The item window's batch tab: the grid's events, the product lookup of "Adiciona", "Modifica" and
// "Exclui", each stored change its own unit, and the running total in the material's unit.
#include "entry_notes/items/LoteValidadeItem.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"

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

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

namespace {

// The material's products with their unit, for a material of one unit at most.
const char* const kSqlProdutosMaterial = R"(
    SELECT /*PRG #1755*/ p.codigo_produto AS "Código", p.descricao AS "Descrição", u.descricao AS "Unidade Medida"
      FROM tulva_ven.produto p
      LEFT JOIN tulva_mat.unidade_medida u ON u.codigo_unidade_medida = p.codigo_unidade_medida
     WHERE p.codigo_material = CAST(:material AS numeric))";

// The material's products of a unit other than the material's own.
const char* const kSqlProdutosOutraUnidade = R"(
    SELECT /*PRG #1755*/ pr.codigo_produto AS "Codigo", pr.descricao AS "Descrição", u.descricao AS "Unidade Medida"
      FROM tulva_mat.material m
      JOIN tulva_ven.produto pr ON pr.codigo_material = m.codigo_material
      LEFT JOIN tulva_mat.unidade_medida u ON u.codigo_unidade_medida = pr.codigo_unidade_medida
     WHERE m.codigo_material = CAST(:material AS numeric)
       AND m.codigo_unidade_medida IS DISTINCT FROM pr.codigo_unidade_medida)";

// The product chosen and the new batch's number.
const char* const kSqlProdutoLote = R"(
    SELECT /*PRG #1755*/ p.sequencial_produto, p.codigo_produto, p.descricao, u.descricao AS descricao_unidade_medida,
           nextval('tulva_mat.sq_lote_validade') AS id_lote_validade
      FROM tulva_ven.produto p
      LEFT JOIN tulva_mat.unidade_medida u ON u.codigo_unidade_medida = p.codigo_unidade_medida
     WHERE p.codigo_produto = CAST(:codigo AS numeric)
     LIMIT 1)";

bool EmEdicaoLote(const platform::Dataset* q)
{
    return q && q->editing();
}

QString Quantidade3(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 3);
}

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaLotes(platform::Area& botoes)
{
    botoes.label(u"LabelTotalLote"_s, u"Total do Lote"_s);
    DBText2 = botoes.label(u"DBText2"_s, {});
    DBText4 = botoes.label(u"DBText4"_s, {});
    for (QPushButton* b : {b_AdicionaLote, b_ModificaLote, b_ExcluiLote}) b->setFocusPolicy(Qt::NoFocus);
    b_AdicionaLote->setToolTip(u"Adiciona um novo registro"_s);
    b_ModificaLote->setToolTip(u"Edita o registro corrente"_s);
    b_ExcluiLote->setToolTip(u"Exclui o registro corrente"_s);
    connect(b_AdicionaLote, &QPushButton::clicked, this, [this] { b_AdicionaLoteClick(); });
    connect(b_ModificaLote, &QPushButton::clicked, this, [this] { b_ModificaLoteClick(); });
    connect(b_ExcluiLote, &QPushButton::clicked, this, [this] { b_ExcluiLoteClick(); });
    // PopupMenu3: Insert and Ctrl+Del click the matching button when it is enabled.
    DBGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* adiciona2 = new QAction(u"Adiciona"_s, DBGrid2);
    adiciona2->setObjectName(u"Adiciona2"_s);
    adiciona2->setShortcut(QKeySequence(Qt::Key_Insert));
    adiciona2->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(adiciona2, &QAction::triggered, this, [this] {
        if (b_AdicionaLote->isEnabled()) b_AdicionaLote->click();
    });
    auto* exclui2 = new QAction(u"Exclui"_s, DBGrid2);
    exclui2->setObjectName(u"Exclui2"_s);
    exclui2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    exclui2->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(exclui2, &QAction::triggered, this, [this] {
        if (b_ExcluiLote->isEnabled()) b_ExcluiLote->click();
    });
    DBGrid2->addActions({adiciona2, exclui2});
    if (QItemSelectionModel* sel = DBGrid2->selectionModel())
        connect(sel, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& atual, const QModelIndex& anterior) {
            if (anterior.isValid() && atual.column() != anterior.column()) DBGrid2ColExit(anterior.column());
        });

    Q_LoteValidade->setProperty("Tag", 0);
    const auto formatos = [](platform::Dataset& d) {
        if (platform::Field* f = d.findField(u"DATA_VALIDADE"_s)) f->editMask = u"!99/99/0000;1;_"_s;
        if (platform::Field* f = d.findField(u"QUANTIDADE"_s)) f->displayFormat = u"###,###,##0.000"_s;
    };
    Q_LoteValidade->afterOpen = formatos;
    Q_LoteValidade->afterInsert = formatos;
    Q_LoteValidade->beforeInsert = [this](platform::Dataset&) {
        // Rows are appended only once the add button or the tab change of a new item stored the item.
        if (Q_LoteValidade->property("Tag").toInt() == 0) platform::abortSilently();
    };
    Q_LoteValidade->beforePost = [this](platform::Dataset&) { Q_LoteValidadeBeforePost(); };
    Q_LoteValidade->afterPost = [this](platform::Dataset&) { Q_LoteValidadeAfterPost(); };
    Q_LoteValidade->afterDelete = [this](platform::Dataset&) {
        Q_LoteValidade->applyUpdates();
        Q_LoteValidade->commitUpdates();
    };
    Q_TotalLote->afterOpen = [this](platform::Dataset& d) {
        const double total = d.isEmpty() ? 0 : d.field(u"QUANTIDADE"_s).asFloat();
        if (DBText2) DBText2->setText(Quantidade3(total));
        if (DBText4) DBText4->setText(valorItem("CODIGO_UNIDADE_MEDIDA").toString());
    };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ReabreTotalLote()
{
    Q_TotalLote->close();
    Q_TotalLote->bind(u"SEQUENCIAL_ITEM_ENTRADA"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA")).open();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaLoteClick()
{
    estado_.clickAdiciona = true;
    if (!EmEdicaoLote(MainTable)) return;
    // The item stored by its normal save first, so that the batch has its item.
    GravaItemDistribuicao();
    Q_LoteValidade->setProperty("Tag", 1);

    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant codigo;
    const char* sql = ContaProdutosUnidade() <= 1 ? kSqlProdutosMaterial : kSqlProdutosOutraUnidade;
    pesquisa.Open(QString::fromUtf8(sql), platform::Params{{u"material"_s, valorItem("CODIGO_MATERIAL")}}, 1, codigo,
                  frame::pgWordSearch, 1, 2);
    if (!platform::isNull(codigo)) {
        platform::Connection& banco = MainTable->database()->connection();
        const platform::Result r = banco.exec(QString::fromUtf8(kSqlProdutoLote), {{u"codigo"_s, codigo}});
        QVariantMap produto;
        if (r.rowCount() > 0)
            for (int c = 0; c < r.columnCount(); ++c) produto.insert(r.columnName(c), r.value(0, c));
        if (!produto.isEmpty()) {
            const QVariant chave = valorItem("SEQUENCIAL_ITEM_ENTRADA");
            if (!Q_LoteValidade->active()) Q_LoteValidade->bind(u"SEQUENCIAL_ITEM_ENTRADA"_s, chave).open();
            Q_LoteValidade->last();
            Q_LoteValidade->append();
            const auto poe = [this](const char* c, const QVariant& v) {
                if (platform::Field* f = Q_LoteValidade->findField(QString::fromLatin1(c))) f->setValue(v);
            };
            poe("SEQUENCIAL_ITEM_ENTRADA", chave);
            poe("ID_LOTE_VALIDADE", produto.value(u"id_lote_validade"_s));
            poe("SEQUENCIAL_PRODUTO", produto.value(u"sequencial_produto"_s));
            poe("CODIGO_PRODUTO", produto.value(u"codigo_produto"_s));
            poe("DESCRICAO", produto.value(u"descricao"_s));
            poe("DESCRICAO_UNIDADE_MEDIDA", produto.value(u"descricao_unidade_medida"_s));
            poe("QUANTIDADE", 0);
            Q_LoteValidade->post(); // written at once by the after-post
            Q_LoteValidade->close();
            Q_LoteValidade->bind(u"SEQUENCIAL_ITEM_ENTRADA"_s, chave).open();
            if (Q_LoteValidade->locate(u"SEQUENCIAL_PRODUTO"_s, produto.value(u"sequencial_produto"_s))) Q_LoteValidade->edit();
            Q_LoteValidade->last();
            DBGrid2->setFocus(Qt::OtherFocusReason);
        }
    }
    // The add button's row of quantity 0 is stored; what the user then types in it is checked.
    estado_.clickAdiciona = false;
    if (Q_LoteValidade->active() && !Q_LoteValidade->isEmpty()) {
        DBGrid2->setFocus(Qt::OtherFocusReason);
        const QModelIndex atual = DBGrid2->currentIndex();
        DBGrid2->setCurrentIndex(DBGrid2->model()->index(atual.isValid() ? atual.row() : 0, ColunaLoteQuantidade));
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ModificaLoteClick()
{
    estado_.clickAdiciona = false;
    if (Q_LoteValidade->active() && !Q_LoteValidade->isEmpty()) Q_LoteValidade->edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiLoteClick()
{
    if (!Q_LoteValidade->active() || Q_LoteValidade->isEmpty()) return;
    if (!platform::Messages::confirmacao(u"Deseja excluir registro?"_s)) return;
    Q_LoteValidade->remove(); // written at once by the after-delete
    ReabreTotalLote();
}

LinhaLote TF_Nota_Entrada_Detalhe_Item_Novo::LinhaLoteAtual() const
{
    LinhaLote l;
    l.adicionadaPeloBotao = estado_.clickAdiciona;
    const platform::Field& q = Q_LoteValidade->field(u"QUANTIDADE"_s);
    if (!q.isNull()) l.quantidade = q.asFloat();
    const platform::Field& v = Q_LoteValidade->field(u"DATA_VALIDADE"_s);
    if (!v.isNull()) l.validade = v.value().toDateTime();
    l.numeroLoteFabrica = Q_LoteValidade->field(u"NUMERO_LOTE_FABRICA"_s).asString();
    l.temSequencialItem = !Q_LoteValidade->field(u"SEQUENCIAL_ITEM_ENTRADA"_s).isNull();
    return l;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeBeforePost()
{
    LinhaLote l = LinhaLoteAtual();
    if (!l.adicionadaPeloBotao) l.agoraServidor = frame::DataServidor(MainTable->database()->connection());
    if (const auto recusa = ConfereLinhaLote(l)) {
        platform::Messages::erro(recusa->mensagem);
        if (recusa->coluna >= 0 && DBGrid2->model()) {
            const QModelIndex atual = DBGrid2->currentIndex();
            DBGrid2->setCurrentIndex(DBGrid2->model()->index(atual.isValid() ? atual.row() : 0, recusa->coluna));
        }
        platform::abortSilently();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeAfterPost()
{
    if (Q_LoteValidade->field(u"CODIGO_PRODUTO"_s).isNull()) {
        Q_LoteValidade->remove();
        platform::abortSilently();
    }
    // The batch is written now, in a unit of its own.
    Q_LoteValidade->applyUpdates();
    Q_LoteValidade->commitUpdates();
    ReabreTotalLote();
    const double total = Q_TotalLote->isEmpty() ? 0 : Q_TotalLote->field(u"QUANTIDADE"_s).asFloat();
    if (total > valorItem("QUANTIDADE_UND").toDouble()) {
        // Only a warning: the batch stays stored.
        platform::Messages::erro(QString::fromUtf8(MsgLoteAcimaNota));
        platform::abortSilently();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBGrid2ColExit(int coluna)
{
    if (!Q_LoteValidade->active() || Q_LoteValidade->isEmpty()) return;
    if ((coluna == ColunaLoteFabrica || coluna == 9) && Q_LoteValidade->field(u"CODIGO_PRODUTO"_s).isNull()) {
        Q_LoteValidade->remove();
        return;
    }
    try {
        if (GravaAoSairColuna(coluna, Q_LoteValidade->state() == platform::DatasetState::Edit
                                          || (coluna != ColunaLoteQuantidade && coluna != ColunaLoteValidade
                                              && EmEdicaoLote(Q_LoteValidade)),
                              LinhaLoteAtual()))
            Q_LoteValidade->post();
    } catch (const platform::Abort&) {
        // The check told the user; the row stays in edit.
    }
}

} // namespace tulva::entry_notes::items
