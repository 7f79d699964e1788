// "Notas de Entrada vinculadas ao Item da Ordem de Compra": the notes a purchase-order item came in.
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_OC_Novo.h"

#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QLabel>
#include <QAction>
#include <QPushButton>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::subforms {

namespace {

// The notes that delivered the order with an item of the material, newest entry first.
const char* const kSqlNotas = R"(
    SELECT /*PRG #1754*/ n.sequencial_nota_entrada, n.nota_entrada, n.serie, n.especie, n.data_entrada, f.razao_social,
           sum(i.quantidade) AS quantidade, sum(i.valor_total) AS valor_total
      FROM tulva_mat.ordem_compra_entregue e
      JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = e.sequencial_nota_entrada
      JOIN tulva_mat.item_entrada i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada
      LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
     WHERE e.ano_ordem_compra = CAST(:ANO_ORDEM_COMPRA AS numeric) AND e.numero_ordem_compra = CAST(:NUMERO_ORDEM_COMPRA AS numeric)
       AND i.codigo_material = CAST(:CODIGO_MATERIAL AS numeric)
     GROUP BY n.sequencial_nota_entrada, n.nota_entrada, n.serie, n.especie, n.data_entrada, f.razao_social
     ORDER BY n.data_entrada DESC, n.sequencial_nota_entrada DESC)";

} // namespace

TF_Nota_Entrada_Detalhe_OC_Novo::TF_Nota_Entrada_Detalhe_OC_Novo(platform::Database& banco, QWidget* parent)
    : TF_DetailGrid5(parent)
{
    using platform::Arrange;
    setObjectName(u"F_Nota_Entrada_Detalhe_OC_Novo"_s);
    setWindowTitle(u"Notas de Entrada vinculadas ao Item da Ordem de Compra"_s);
    platform::FormBuilder ui(this, &banco);
    Q_Notas = ui.query(u"Q_Notas"_s, QString::fromUtf8(kSqlNotas));
    DS_Notas = ui.source(u"DS_Notas"_s, Q_Notas);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    DBText3 = corpo.label(u"DBText3"_s, QString());
    DBText3->setStyleSheet(u"font-weight: bold; color: navy;"_s);
    DBGrid1 = corpo.grid(u"DBGrid1"_s, DS_Notas,
                         {{u"NOTA_ENTRADA"_s, u"Nota Entrada"_s, 90},
                          {u"SERIE"_s, u"Série"_s, 50},
                          {u"ESPECIE"_s, u"Espécie"_s, 60},
                          {u"DATA_ENTRADA"_s, u"Data Entrada"_s, 90},
                          {u"RAZAO_SOCIAL"_s, u"Fornecedor"_s, 240},
                          {u"QUANTIDADE"_s, u"Quantidade"_s, 100},
                          {u"VALOR_TOTAL"_s, u"Valor"_s, 100}},
                         platform::grow());
    // The list is only read here: nothing to add or save.
    for (QToolBar* barra : findChildren<QToolBar*>())
        for (QAction* a : barra->actions())
            if (QWidget* w = barra->widgetForAction(a); w && (w == B_Novo || w == B_Grava)) a->setVisible(false);
    resize(760, 360);
}

void TF_Nota_Entrada_Detalhe_OC_Novo::AbreNotas(const QVariant& ano, const QVariant& numero, const QVariant& material)
{
    Q_Notas->close();
    Q_Notas->bind(u"ANO_ORDEM_COMPRA"_s, ano).bind(u"NUMERO_ORDEM_COMPRA"_s, numero).bind(u"CODIGO_MATERIAL"_s, material).open();
    if (platform::Field* f = Q_Notas->findField(u"QUANTIDADE"_s)) f->displayFormat = u"#,###,###,##0.0000"_s;
    if (platform::Field* f = Q_Notas->findField(u"VALOR_TOTAL"_s)) f->displayFormat = u"#,###,###,##0.00"_s;
}

} // namespace tulva::entry_notes::subforms
