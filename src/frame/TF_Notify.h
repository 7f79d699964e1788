#pragma once

#include "frame/Notificacoes.h"
#include "frame/TF_Single_Form.h"

class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace tulva::platform {
class Connection;
}

namespace tulva::frame {

// The e-mail queue window ("Notificação"): sender, the recipients (one row per entity, ticked,
// with the entity's addresses joined by ";"), subject (edtAssunto), message (meMensagens) and
// the attachments. "&Enviar" queues one notification per ticked recipient in TULVA.NOTIFICACAO
// (with the attachments in TULVA.NOTIFICACAO_ANEXO), the entity's tags replaced in subject and
// message; the mails themselves are sent by another program of the system.
class TF_Notify : public TF_Single_Form {
    Q_OBJECT
public:
    // banco: where the window reads and writes (the library's Data_Base when none is given).
    explicit TF_Notify(QWidget* parent = nullptr, platform::Connection* banco = nullptr);

    QLineEdit* edtRemetente = nullptr;
    QTableWidget* grdDestinatarios = nullptr;
    QLineEdit* edtAssunto = nullptr;
    QPlainTextEdit* meMensagens = nullptr;
    QWidget* pnlAnexos = nullptr;
    QTableWidget* grdAnexos = nullptr;
    QPushButton* B_Enviar = nullptr;

    // Prepares the window: the attachment panel shown or not (the message 248 or 378 high), the
    // sender proposed (REMETENTE_DEFAULT of the process, else the user's e-mail), and one ticked
    // recipient row per entity with its addresses of type "FI" for process 1, "CP" for process
    // 2 and "PE" otherwise. Subject and message are the caller's to fill.
    void gerenciarNotificacoes(const QString& tabela, const QList<TEntidade>& entidades, bool mostraAnexos,
                               const QVariant& codigoEmpresa, const QVariant& idProcesso);
    // Adds an attachment; false (with a warning when avisa) when one of that name is already there.
    bool adicionarAnexo(const TAnexo& anexo, bool avisa = true);
    const QList<TAnexo>& anexos() const { return anexos_; }

    // Queues prepared notifications; each failure is shown as an error. True when all were written.
    bool notificar(const QList<TNotificacoes>& notificacoes);
    static QString getTamanhoArquivoFormatado(const QString& arquivo) { return frame::getTamanhoArquivoFormatado(arquivo); }

    // The notifications the window would queue now (one per ticked recipient with an address).
    QList<TNotificacoes> Notificacoes() const;

protected:
    virtual void B_EnviarClick();

private:
    QList<std::pair<int, TNotificacoes>> NotificacoesPorLinha() const;
    platform::Connection& banco();
    platform::Connection* banco_;
    QString tabela_;
    QVariant codigoEmpresa_;
    QVariant idProcesso_;
    QList<TEntidade> entidades_;
    QList<TAnexo> anexos_;
};

} // namespace tulva::frame
