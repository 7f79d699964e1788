#include "entry_notes/subforms/TF_Consulta_Divergencia_Detalhe_Novo.h"

#include "platform/DBGrid.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QHeaderView>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::subforms {

namespace {

const char* const kSqlCompra = R"(
    SELECT /*PRG #1754*/ d.ocorrencia, d.valor_a, d.valor_b, d.tipo
      FROM tulva_mat.nota_entrada_divergencia d
     WHERE d.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
       AND COALESCE(d.situacao, ' ') <> 'R'
       AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada_ocorr_item oi
                        WHERE oi.id_nota_entrada_divergencia = d.id_nota_entrada_divergencia)
     ORDER BY d.id_nota_entrada_divergencia)";

const QColor kCabecalho(0xFF, 0xFF, 0xCC); // light yellow
const QColor kValores(0xC4, 0xFF, 0xFF);   // light cyan
const QColor kSelecao(0x0A, 0x24, 0x6A);   // dark blue

} // namespace

TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo(platform::Database& banco, QWidget* parent)
    : TF_Single_Form(parent)
{
    using platform::GridColumn;
    setObjectName(u"F_Consulta_Divergencia_Detalhe_Novo"_s);
    setWindowTitle(u"Detalhes Divergências"_s);
    platform::FormBuilder ui(this);
    Q_Compra = new platform::Query(banco, this);
    Q_Compra->setObjectName(u"Q_Compra"_s);
    Q_Compra->setSql(QString::fromUtf8(kSqlCompra));
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    GridColumn tipo{u"TIPO"_s, u"Tipo"_s, 60};
    tipo.readOnly = true;
    GridColumn ocorrencia{u"OCORRENCIA"_s, u"Ocorrência"_s, 643};
    ocorrencia.readOnly = true;
    GridColumn valorA{u"VALOR_A"_s, u"Valor A"_s, 90};
    valorA.readOnly = true;
    valorA.color = kValores;
    GridColumn valorB{u"VALOR_B"_s, u"Valor B"_s, 90};
    valorB.readOnly = true;
    valorB.color = kValores;
    grdDivergencias = corpo.grid(u"grdDivergencias"_s, ui.source(u"DS_Compra"_s, Q_Compra), {tipo, ocorrencia, valorA, valorB},
                                 platform::grow());
    grdDivergencias->setReadOnly(true);
    grdDivergencias->horizontalHeader()->setStyleSheet(
        u"QHeaderView::section { background-color: %1; }"_s.arg(kCabecalho.name()));
    grdDivergencias->setCellStyle([](const platform::GridRow& linha, const GridColumn&, platform::CellStyle& estilo) {
        EstiloCelula(linha.value(u"TIPO"_s), linha.current(), estilo);
    });
    resize(895, 360);
}

void TF_Consulta_Divergencia_Detalhe_Novo::EstiloCelula(const QVariant& tipo, bool selecionada, platform::CellStyle& estilo)
{
    if (selecionada) {
        estilo.background = kSelecao;
        estilo.foreground = Qt::white;
        return;
    }
    estilo.foreground = tipo.toString() == u"O" ? QColor(Qt::red) : QColor(Qt::black);
}

void TF_Consulta_Divergencia_Detalhe_Novo::AbreDivergencias(const QVariant& sequencialNota)
{
    Q_Compra->close();
    Q_Compra->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, sequencialNota).open();
}

void TF_Consulta_Divergencia_Detalhe_Novo::showEvent(QShowEvent* evento)
{
    TF_Single_Form::showEvent(evento);
    grdDivergencias->setFocus();
}

} // namespace tulva::entry_notes::subforms
