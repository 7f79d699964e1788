// "Detalhes Inconsistência": the recorded boleto failures of one title.
#include "receivables/TF_Titulo_Receber_Inconsistencias.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBGrid.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

namespace tulva::receivables {

using namespace Qt::StringLiterals;

// Shows one title's recorded failures in a single read-only column fed by a query with one
// parameter. The constructor only keeps the title's key, hides the base's two edit buttons and
// wires query, source and grid in that order, since each needs the one before. Nothing is read
// until FormShow binds the stored key and opens the query.
TF_Titulo_Receber_Inconsistencias::TF_Titulo_Receber_Inconsistencias(QWidget* parent, const QVariant& titulo)
    : TCF_DetailGrid7(parent), titulo_(titulo)
{
    setObjectName(u"F_Titulo_Receber_Inconsistencias"_s);
    setWindowTitle(u"Detalhes Inconsistência"_s);
    EscondeBotao(B_Novo);
    EscondeBotao(B_Grava);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    Q_Inconsistencias = ui.query(u"Q_Inconsistencias"_s, uR"(
        SELECT i.id_titulo_receb_inconsistencia, i.mensagem
          FROM tulva_fin.titulo_receb_inconsistencia i
         WHERE i.sequencial_titulo_receber = :titulo
         ORDER BY i.id_titulo_receb_inconsistencia)"_s);
    DS_Inconsistencias = ui.source(u"DS_Inconsistencias"_s, Q_Inconsistencias);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    grdInconsistencias = corpo.grid(u"grdInconsistencias"_s, DS_Inconsistencias,
                                    {{.fieldName = u"MENSAGEM"_s, .title = u"Inconsistência"_s, .width = 600, .readOnly = true}},
                                    platform::grow());
}

void TF_Titulo_Receber_Inconsistencias::FormShow()
{
    // The value is bound while the query is closed and then opened, so a second showing of the
    // same window reads the rows again.
    Q_Inconsistencias->close();
    Q_Inconsistencias->bind(u"titulo"_s, titulo_);
    Q_Inconsistencias->open();
}

} // namespace tulva::receivables
