// "Acompanhamento de Cobrança": the comment dialog of the title detail's "Comentários" tab.
#include "receivables/TF_Acompanhamento_Titulo_Receber.h"

#include "frame/Controles.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QCheckBox>

namespace tulva::receivables {

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(QWidget* parent, platform::DataSource* comentario)
    : TF_DetailGrid5(parent), comentario_(comentario)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_Acompanhamento_Titulo_Receber"));
    setWindowTitle(QStringLiteral("Acompanhamento de Cobrança"));
    platform::FormBuilder ui(this);
    platform::Area a = ui.area(Corpo, Arrange::Grid);
    DBRichEdit1 = a.memo(QStringLiteral("DBRichEdit1"), {comentario, QStringLiteral("COMENTARIO")}, QStringLiteral("Comentários"),
                         at(0, 1, 1, 3));
    cbProximoAcompanhamento = a.check(QStringLiteral("cbProximoAcompanhamento"), QStringLiteral("Próximo Acompanhamento em"), at(1, 1));
    DBE_DataProxOcorrencia = a.dateEdit(QStringLiteral("DBE_DataProxOcorrencia"), {comentario, QStringLiteral("DATA_PROX_OCORRENCIA")},
                                        {}, at(1, 2));
    a.stretchColumn(3);
    FirstTabField = DBRichEdit1;
    ui.on(cbProximoAcompanhamento, [this] { frame::HabilitaCampo(DBE_DataProxOcorrencia, cbProximoAcompanhamento->isChecked()); });
    resize(560, 360);
}

void TF_Acompanhamento_Titulo_Receber::FormShow()
{
    const platform::Field* data = comentario_ && comentario_->dataset() && comentario_->dataset()->active()
                                      ? comentario_->dataset()->findField(QStringLiteral("DATA_PROX_OCORRENCIA"))
                                      : nullptr;
    const bool tem = data && !data->isNull();
    cbProximoAcompanhamento->setChecked(tem);
    frame::HabilitaCampo(DBE_DataProxOcorrencia, tem);
}

} // namespace tulva::receivables
