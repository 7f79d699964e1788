// "Titulo Pagar Detalhe Anexos Nota Entrada": an entry note's attachments and its paying titles'.
#include "payables/detail/TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "entry_notes/base/AnexosNotaEntrada.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

namespace tulva::payables::detail {

using namespace Qt::StringLiterals;

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* parent, platform::Database& banco)
    : TF_Single_Form(parent)
{
    setObjectName(u"F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"_s);
    setWindowTitle(u"Titulo Pagar Detalhe Anexos Nota Entrada"_s);
    platform::FormBuilder ui(this);
    Q_NotaEntradaAnexos = ui.query("Q_NotaEntradaAnexos", entry_notes::SqlNotaEntradaAnexos(), &banco);
    DS_NotaEntradaAnexos = ui.source("DS_NotaEntradaAnexos", Q_NotaEntradaAnexos);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    cxGridAnexos = corpo.grid(u"cxGridAnexos"_s, DS_NotaEntradaAnexos,
                              {platform::GridColumn{u"ORIGEM"_s, u"Origem"_s, 160}, platform::GridColumn{u"DESCRICAO"_s, u"Descrição"_s, 300},
                               platform::GridColumn{u"NOME_ARQUIVO"_s, u"Arquivo"_s, 200, {}, true, true, {}, QColor(Qt::blue)}});
    cxGridAnexos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui.on(cxGridAnexos, &QAbstractItemView::clicked, [this](const QModelIndex& i) {
        if (i.column() == 2) AbreArquivoAtual();
    });
    resize(700, 320);
}

bool TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Abre(const QVariant& notaEntrada)
{
    Q_NotaEntradaAnexos->close();
    Q_NotaEntradaAnexos->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, notaEntrada).open();
    return !Q_NotaEntradaAnexos->isEmpty();
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreArquivoAtual()
{
    if (!Q_NotaEntradaAnexos->active() || Q_NotaEntradaAnexos->isEmpty()) return;
    entry_notes::AbreAnexo(Q_NotaEntradaAnexos->database()->connection(), Q_NotaEntradaAnexos->field(u"TIPO"_s).asString(),
                           Q_NotaEntradaAnexos->field(u"ID_ANEXO"_s).value());
}

} // namespace tulva::payables::detail
