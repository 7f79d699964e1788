// The console's emission modes: the mode change through the combo (FS-DA forbidden drawn grey
// and refused), the certificate's expiry strip, the server probe at show and the page change.
#include "fiscal_docs/console/TF_eDoc.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>

namespace tulva::fiscal_docs::console {

namespace {

const QString kFalhaComunicacao =
    QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo.");

// The mode combo's items while FS-DA is forbidden: the second item in grey (on white when
// selected), the others white when selected and black otherwise.
class ItemModoDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the item entirely by itself, without the base class. FS-DA gets the normal background
    // even when selected, so it does not look like a valid choice. It is recognised by row 1,
    // which ties this class to the order of the combo's items.
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        const bool selecionado = opcao.state & QStyle::State_Selected;
        const bool fsda = indice.row() == 1;
        // The painter is shared with the items drawn next; without the save and restore pair the
        // pen set here would leak into them.
        pintor->save();
        pintor->fillRect(opcao.rect, selecionado && !fsda ? opcao.palette.highlight() : opcao.palette.base());
        pintor->setPen(fsda ? QColor(Qt::gray) : selecionado ? QColor(Qt::white) : QColor(Qt::black));
        pintor->drawText(opcao.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, indice.data().toString());
        pintor->restore();
    }
};

// Maps the open tab to the document family. The trip tab works with CT-e and counts as such; a tab
// not named here, such as the romaneio one, is taken as NF-e.
FamiliaModo familiaDaAba(const TF_eDoc& j)
{
    QWidget* aba = j.PageControl->currentWidget();
    if (aba == j.TabSheetCTe || aba == j.TabSheetViagem) return FamiliaModo::CTe;
    if (aba == j.TabSheetMDFe) return FamiliaModo::MDFe;
    if (aba == j.TabSheetNFSe) return FamiliaModo::NFSe;
    return FamiliaModo::NFe;
}

QString mensagem(const std::exception& e) { return QString::fromUtf8(e.what()); }

} // namespace

// FS-DA is allowed by default: a company without a parameter row gives Null, and a Null column
// becomes 1 in the query. Only a stored value other than 1 forbids it, so 0 returns false.
bool TF_eDoc::permiteContingenciaFSDA(double empresa)
{
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    const QVariant v = banco.scalar(QStringLiteral("SELECT coalesce(permite_contigencia_fsda, 1) FROM tulva_ven.parametros "
                                                   "WHERE codigo_empresa = :empresa"),
                                    {{QStringLiteral("empresa"), empresa}});
    return v.isNull() || platform::valueOrZero(v) == 1;
}

// The answer is kept in vPermiteContigenciaFSDA, which comboModoCloseUp tests, so what is drawn
// grey and what is refused agree. The delegates have the combo as parent because setItemDelegate
// does not take ownership; the parent frees them.
void TF_eDoc::aplicaPermissaoFSDA()
{
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(empresaDaAtiva());
    if (vPermiteContigenciaFSDA) {
        comboModo->setItemDelegate(new QStyledItemDelegate(comboModo));
    } else {
        comboModo->setItemDelegate(new ItemModoDelegate(comboModo));
    }
}

void TF_eDoc::comboModoCloseUp(int item)
{
    // Grey drawing alone does not stop the item from being picked, so the choice is refused here,
    // before the confirmation, and the combo goes back to its first item.
    if (!vPermiteContigenciaFSDA && item == 1) {
        comboModo->setCurrentIndex(0);
        platform::Messages::advertencia(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."));
        return;
    }
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"))) return;
    switch (familiaDaAba(*this)) {
    case FamiliaModo::CTe:
        alterarModo(FamiliaModo::CTe, FormaEmissao(FamiliaModo::CTe, comboModo->currentIndex(), comboModo->currentText()).descricao);
        break;
    case FamiliaModo::MDFe:
        alterarModo(FamiliaModo::MDFe, FormaEmissao(FamiliaModo::MDFe, comboModo->currentIndex(), comboModo->currentText()).descricao);
        break;
    default: alterarModo(FamiliaModo::NFe, formaEmissaoNFe().descricao); break;
    }
}

// Asks the server to change mode and updates the form only after the reply is accepted. For NF-e
// it then re-arms the EPEC control. On failure the error goes to the log and to a message, and for
// NF-e the combo returns to the mode held in itemModoServidor.
void TF_eDoc::alterarModo(FamiliaModo familia, const QString& descricao)
{
    try {
        cliente_->limpaLog();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."));
        const QString resposta =
            cliente_->get(CaminhoModo(familia), {{QStringLiteral("Modo"), NomeModoServidor(familia, descricao)}});
        exibirLog(QStringLiteral("recuperando retorno ..."));
        // Has to run before the reply is used: an error answer leaves through the catch below,
        // with itemModoServidor and the reason box still unchanged.
        cliente_->validaException(resposta);
        // validarModo: the reply after its first delimiter.
        const QString d = cliente_->delimitador();
        // If the delimiter were "|", the reply "OK|Normal" would log "Normal". With an empty
        // delimiter, or one absent from the reply, p is -1 and the whole reply is logged.
        const qsizetype p = d.isEmpty() ? -1 : resposta.indexOf(d);
        exibirLog((p < 0 ? resposta : resposta.mid(p + d.size())).trimmed());
        // A CT-e mode other than FS-DA is read back through the CT-e status query.
        if (familia == FamiliaModo::CTe && comboModo->currentIndex() != 1 && atualizaStatusCTe) atualizaStatusCTe();
        // For CT-e only FS-DA calls for a reason, so SVC-RS and SVC-SP give false. For the other
        // families whatever is not Normal counts as contingency.
        const bool contingencia =
            familia == FamiliaModo::CTe ? descricao.toUpper() == u"FS-DA" : descricao.toUpper() != u"NORMAL";
        GroupBoxMotivoContingencia->setVisible(contingencia);
        // Recorded only after the server accepted the change, because the catch uses it as the
        // mode to go back to.
        itemModoServidor = comboModo->currentIndex();
        if (familia == FamiliaModo::MDFe)
            platform::Messages::informacao(contingencia ? QStringLiteral("Modo de Emissão alterado com sucesso para Contingência \r"
                                                                         "Informe o Motivo da Contingência.")
                                                        : QStringLiteral("Modo de Emissão alterado com sucesso para Normal"));
        else
            platform::Messages::informacao(contingencia ? QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ")
                                                              + descricao + QStringLiteral("\rInforme o Motivo da Contingência.")
                                                        : QStringLiteral("Modo de Emissão alterado com sucesso para ") + descricao);
        if (familia == FamiliaModo::NFe) {
            // The EPEC count re-armed and recounted under the new mode.
            HabilitarControleContingenciaEPEC(true);
            TrataIndicadoresContingencia(formaEmissaoNFe());
        }
    } catch (const platform::Abort&) {
        // HabilitarControleContingenciaEPEC can abort after the mode was already changed at the
        // server. Passing the Abort on keeps it away from the rollback below, which would put the
        // combo back to the old mode.
        throw;
    } catch (const std::exception& e) {
        exibirLog(mensagem(e), kVermelho);
        platform::Messages::erro(
            QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") + mensagem(e));
        // The combo shows the mode the server really holds: the status read again from the
        // mode it held before (the query is skipped while the combo names FS-DA or EPEC, and
        // while "Atualiza" waits for its timer).
        if (familia == FamiliaModo::NFe) {
            comboModo->setCurrentIndex(itemModoServidor);
            GroupBoxMotivoContingencia->setVisible(itemModoServidor != 0);
            btnAtualizaStatus->setEnabled(true);
            // This second try keeps a failing status query inside the handler: the user has
            // already been told of the first error, so this one is only logged.
            try {
                atualizaStatus();
            } catch (const platform::Abort&) {
                throw;
            } catch (const std::exception& s) {
                exibirLog(mensagem(s), kVermelho);
            }
        }
    }
}

// Asks the server when the company's certificate expires and shows the date with a notice.
// Q_Parametros must be open and the client configured beforehand. A failure is reported but not
// passed on, so the entries that call this still run their dialog.
void TF_eDoc::VerificaVencimentoCertificado(const QString& familia)
{
    lblInfoCertificado->clear();
    try {
        // Gives an empty string when the query is closed, has no row or lacks the column, so the
        // request can still be built.
        const auto parametro = [this](const char* campo) {
            const platform::Field* f = Q_Parametros->active() && !Q_Parametros->isEmpty() ? Q_Parametros->findField(QString::fromLatin1(campo)) : nullptr;
            return f ? f->asString() : QString();
        };
        CamposEdoc campos{{QStringLiteral("GETVENCIMENTOCERTIFICADO"), QString()}};
        if (familia == u"nfse") campos.append({QStringLiteral("nomecidade"), parametro("CIDADE")});
        campos.append({QStringLiteral("Grupo"), parametro("EDOC_GRUPO")});
        campos.append({QStringLiteral("CNPJ"), parametro("CNPJ")});
        const QString resposta = cliente_->get(QStringLiteral("/ManagerAPIWeb/") + familia + QStringLiteral("/modo"), campos).trimmed();
        cliente_->validaException(resposta);
        // Removes the red a previous check may have left, since the label outlives the call and
        // the company may have changed.
        lblInfoDataCertificado->setStyleSheet({});
        if (resposta.isEmpty()) {
            lblInfoCertificado->setText(AvisoSemDataCertificado().texto);
            return;
        }
        lblInfoDataCertificado->setText(resposta);
        auto& banco = frame::DataModule_Library->Data_Base.connection();
        // Days left by the database's calendar, not the workstation's. The cast drops the time of
        // day, so a certificate ending at any hour nine days from now gives 9, and one that ended
        // yesterday gives -1.
        const int dias = static_cast<int>(platform::valueOrZero(
            banco.scalar(QStringLiteral("SELECT CAST(to_timestamp(:data, 'DD/MM/YYYY HH24:MI:SS') AS date) - current_date"),
                         {{QStringLiteral("data"), resposta}})));
        const QString aviso = parametro("QTD_DIAS_NOTIFICACAO");
        // The notice period falls back to 50 days only when the setting is blank or absent; a
        // stored 0 stays 0.
        const AvisoCertificado a = AvisoVencimentoCertificado(dias, aviso.isEmpty() ? 50 : int(platform::numberOrZero(aviso)));
        lblInfoCertificado->setText(a.texto);
        if (a.dataVermelha) lblInfoDataCertificado->setStyleSheet(QStringLiteral("color: red"));
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        platform::Messages::erro(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no "
                                                "Manager eDoc!\r") + mensagem(e));
    }
}

// The reply itself is ignored: a request that returns without an exception proves the server
// answered. atualizaStatus sits in the same try, so its failure is also shown as lost
// communication and raises FSemControle.
void TF_eDoc::verificarComunicacaoManager()
{
    try {
        cliente_->get(QStringLiteral("/ManagerAPIWeb/nfe/modo"));
        exibirFalhaComunicacao(false, {});
        atualizaStatus();
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        FSemControle = true;
        platform::Messages::atencao(kFalhaComunicacao);
        exibirFalhaComunicacao(true, mensagem(e));
    }
}

// Reacts to a page change. Buttons and print label are shared, so the MDF-e, trip and romaneio
// tabs each put back their own; on the remaining tabs nothing is changed.
void TF_eDoc::configurarAbaAtiva()
{
    if (PageControl->currentWidget() == TabSheetMDFe) {
        configurarAbaMDFe();
        return;
    }
    if (PageControl->currentWidget() == TabSheetViagem) {
        // The trip's CT-e buttons again, after the MDF-e tab put its own.
        if (!Q_Viagem->active() || Q_Viagem->isEmpty()) return;
        for (QPushButton* b : {btnComprovantes, btnTermoCompromisso, btnEncerra}) b->setVisible(false);
        for (QPushButton* b : {btnDocumentos, btnPreview, btnExporta, btnInutiliza}) b->setVisible(true);
        lblImprime->setText(QStringLiteral("DACTE"));
        return;
    }
    if (PageControl->currentWidget() != TabSheetRomaneio) return;
    for (QPushButton* b : {btnComprovantes, btnDocumentos, btnTermoCompromisso, btnPreview, btnExporta, btnInutiliza})
        b->setVisible(true);
    btnEncerra->setVisible(false);
    // The romaneio tab prints NF-e documents.
    lblImprime->setText(QStringLiteral("DANFE"));
    const double empresa = empresaDaAtiva();
    // The MDF-e tab may have pointed the parameters and the client at the manifest's emitter, so
    // both are set again for this tab's company before the status is queried. Parameters come
    // first, as in gerenciarCTe.
    abreParametros(empresa);
    configuraCliente(empresa);
    try {
        atualizaStatus();
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        // Only logged, so a server that does not answer does not prevent the change of page.
        exibirLog(mensagem(e), kVermelho);
    }
}

} // namespace tulva::fiscal_docs::console
