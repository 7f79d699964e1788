// "Vencimentos da Nota de Entrada": the titles of an entry note with their open and paid values.
#include "payables/detail/TF_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "payables/detail/AnexosTituloPagar.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

namespace tulva::payables::detail {

using namespace Qt::StringLiterals;

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent, platform::Database& banco)
    : TF_Single_Form5(parent)
{
    setObjectName(u"F_Titulo_Pagar_Vencimentos_Notas_Entrada"_s);
    setWindowTitle(u"Vencimentos da Nota de Entrada"_s);
    platform::FormBuilder ui(this);
    Q_VencimentosNotaEntrada = ui.query("Q_VencimentosNotaEntrada", SqlVencimentosNotaEntrada(), &banco);
    DS_VencimentosNotaEntrada = ui.source("DS_VencimentosNotaEntrada", Q_VencimentosNotaEntrada);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    const auto col = [](const char* f, const char* t, int w) { return platform::GridColumn{QString::fromLatin1(f), QString::fromUtf8(t), w}; };
    cxGridVencimentos = corpo.grid(u"cxGridVencimentos"_s, DS_VencimentosNotaEntrada,
                                   {col("ORIGEM", "Origem", 120), col("SEQUENCIAL_TITULO_PAGAR", "Chave", 70),
                                    col("CODIGO_ESPECIE", "Espécie", 60), col("NUMERO_TITULO", "Número Título", 110),
                                    col("DATA_EMISSAO", "Emissão", 80), col("DATA_VENCIMENTO", "Vencimento", 80),
                                    col("VALOR", "Valor", 90), col("VALOR_ABERTO", "Aberto", 90),
                                    col("VALOR_LIQUIDADO", "Liquidado", 90)});
    cxGridVencimentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resize(860, 300);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow()
{
    Q_VencimentosNotaEntrada->close();
    Q_VencimentosNotaEntrada->bind(u"nota"_s, pb_Sequencial_Nota_Entrada).open();
    for (const char* c : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
        if (platform::Field* f = Q_VencimentosNotaEntrada->findField(QString::fromLatin1(c))) f->displayFormat = u",0.00"_s;
}

} // namespace tulva::payables::detail
