// The manifest history of one destined key.
#include "entry_notes/list/TF_HistoricoManifesto.h"

#include "entry_notes/list/ConsultasConsoleEntrada.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/FormBuilder.h"
#include "platform/JitOff.h"
#include "platform/Query.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace tulva::entry_notes::list {

using namespace Qt::StringLiterals;

QPointer<TF_HistoricoManifesto> F_HistoricoManifesto;

TF_HistoricoManifesto::TF_HistoricoManifesto(platform::Database& banco, QWidget* parent) : TF_DetailGrid5(parent)
{
    using platform::Arrange;
    setObjectName(u"F_HistoricoManifesto"_s);
    setWindowTitle(u"Histórico de Manifestação do Destinatário"_s);
    platform::FormBuilder ui(this, &banco);
    EscondeBotao(B_Novo);
    Novo1->setVisible(false);
    B_Grava->setText(u"&Sincronizar"_s);
    Grava1->setText(u"&Sincronizar"_s);
    MostraSincronizar(false);
    // Only shown: nothing of the history is edited or saved here.
    NO_Insert = NO_Update = NO_Delete = true;

    Q_Historico = ui.query(u"Q_Historico"_s, SqlHistoricoManifesto());
    DS_Historico = ui.source(u"DS_Historico"_s, Q_Historico);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    const int larguraChave = fontMetrics().horizontalAdvance(QString(44, u'0')) + 24;
    view_Historico = corpo.grid(u"view_Historico"_s, DS_Historico,
                                {{.fieldName = u"CHAVE_ACESSO"_s, .title = u"Chave"_s, .width = larguraChave, .readOnly = true},
                                 {.fieldName = u"DESCR_EVENTO"_s, .title = u"Evento"_s, .width = 170, .readOnly = true},
                                 {.fieldName = u"DATA_EVENTO"_s, .title = u"Data Evento"_s, .width = 150, .readOnly = true},
                                 {.fieldName = u"USUARIO"_s, .title = u"Usuário"_s, .width = 100, .readOnly = true},
                                 {.fieldName = u"JUSTIFICATIVA"_s, .title = u"Justificativa"_s, .width = 220, .readOnly = true},
                                 {.fieldName = u"ID_HISTORICO_MANIFESTO"_s, .readOnly = true, .visible = false},
                                 {.fieldName = u"EVENTO"_s, .readOnly = true, .visible = false}},
                                platform::grow());
    corpo.label(u"lbRetorno"_s, u"   Retorno Web Service"_s);
    memoRetorno = corpo.memo(u"memoRetorno"_s, {DS_Historico, u"WEBSERVICE_RETORNO"_s});
    memoRetorno->maxChars = 512;
    memoRetorno->setReadOnly(true);
    memoRetorno->setMaximumHeight(90);
    resize(900, 420);
}

void TF_HistoricoManifesto::AbreHistorico()
{
    Q_Historico->close();
    Q_Historico->bind(u"chave"_s, chave);
    const platform::JitOff semJit(Q_Historico->database()->connection());
    Q_Historico->open();
}

void TF_HistoricoManifesto::B_GravaClick() { AbreHistorico(); }

void TF_HistoricoManifesto::MostraSincronizar(bool mostra)
{
    EscondeBotao(B_Grava, !mostra);
    Grava1->setVisible(mostra);
}

} // namespace tulva::entry_notes::list
