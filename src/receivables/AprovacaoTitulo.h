#pragma once

#include <QColor>
#include <QObject>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace tulva::platform {
class Area;
class DBEdit;
} // namespace tulva::platform

namespace tulva::receivables {

class TF_Titulo_Receber_Novo_Detalhe;

// How the status strip shows an approval state (SITUACAO_APROVACAO; empty reads as "P"): its
// background and font colours and the caption of the header's approval label. "N" yellow on
// black, "A" green, "R" red with the caption "Reprovação", anything else blue; white font but on
// yellow.
struct FaixaAprovacao {
    QColor fundo;
    QColor fonte;
    QString legenda;
};
FaixaAprovacao FaixaDaSituacao(const QString& situacao);
// A colour written as the system writes them, a BGR number ($00FFFF is yellow).
QColor CorBgr(unsigned bgr);

// The approval of manual titles in the title detail: the tool-bar button "Enviar Aprovação"
// ("Retornar Edição" once sent) and the status strip above the header. Both show only while the
// window is on screen, for a manual title of a company that requires approval
// (OBRIG_APROV_RECEBER_MANUAIS 1) whose origin group stands on Diversos.
//
// The button saves a title with changes first; a settled title and one waiting for approval are
// refused before any question. Sending (to "N") or taking back (to "P", for an approved title
// after asking to remove the approval) clears DATA_APROVACAO and USUARIO_APROVACAO; a send also
// stores the title's report (the list's GeraRelatorio) as its approval attachment. The update
// and the report are one unit: on any failure neither stays, the title's row and fields are as
// they were and "Falha ao enviar o Título à Receber para Aprovação. Erro: " and the error are
// shown. After it the list's row shows the new state as stored, and the title's fields are
// restricted after a send and editable after a return.
class AprovacaoTitulo : public QObject {
    Q_OBJECT
public:
    // faixa: the strip's area, above the header.
    AprovacaoTitulo(TF_Titulo_Receber_Novo_Detalhe& detalhe, QPushButton* botao, const platform::Area& faixa);

    // Show step and origin change: the button and the strip shown or hidden, captions set.
    void ConfiguraAprovacao();
    // The strip's text, colours and the approval label by the row's state.
    void MostraSituacaoAprovacao();
    void B_EnviarAprovacaoClick();

    QPushButton* B_EnviarAprovacao;
    QWidget* pnlAprovacao;
    QLabel* lblAprovacao = nullptr;       // "Aprovação" or "Reprovação"
    platform::DBEdit* DBE_UsuarioAprova = nullptr;
    platform::DBEdit* DBE_DataAprova = nullptr;
    QLabel* lblSituacaoAprovacao = nullptr; // DESCRICAO_SITUACAO_APROVACAO, right-aligned

private:
    void legendas(bool envia);
    TF_Titulo_Receber_Novo_Detalhe& detalhe_;
};

} // namespace tulva::receivables
