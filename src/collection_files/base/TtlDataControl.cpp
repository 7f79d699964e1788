// Ties a list window's buttons and its detail form's save to the list's client dataset.
#include "collection_files/base/TtlDataControl.h"

#include "collection_files/base/Biblioteca7.h"
#include "frame/TCF_Global_Form7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDialog>

namespace tulva::cob {

namespace {

bool editando(const platform::Dataset* d)
{
    return d && (d->state() == platform::DatasetState::Insert || d->state() == platform::DatasetState::Edit);
}

} // namespace

TtlDataControl::TtlDataControl(QWidget* janela) : QObject(janela), janela_(janela)
{
    setObjectName(QStringLiteral("tlDataControl"));
}

TtlDataControl::~TtlDataControl()
{
    if (QObject* detalhe = detalhe_.data()) {
        detalhe->removeEventFilter(this);
        delete detalhe;
    }
}

QDialog* TtlDataControl::formDetail() const { return qobject_cast<QDialog*>(detalhe_.data()); }

void TtlDataControl::liga(QAbstractButton* botao, Acao& guarda, Acao anterior, const std::function<void()>& acao)
{
    guarda = std::move(anterior);
    if (botao) platform::Connect(botao, &QAbstractButton::clicked, this, acao);
}

void TtlDataControl::setButtonInsert(QAbstractButton* botao, Acao anterior)
{
    insere_ = botao;
    liga(botao, antesInsere_, std::move(anterior), [this] {
        if (antesInsere_) antesInsere_();
        Insert(true);
    });
}

void TtlDataControl::setButtonEdit(QAbstractButton* botao, Acao anterior)
{
    altera_ = botao;
    liga(botao, antesAltera_, std::move(anterior), [this] {
        Edit();
        if (antesAltera_) antesAltera_();
    });
}

void TtlDataControl::setButtonDelete(QAbstractButton* botao, Acao anterior)
{
    exclui_ = botao;
    liga(botao, antesExclui_, std::move(anterior), [this] {
        Delete();
        if (antesExclui_) antesExclui_();
    });
}

void TtlDataControl::setButtonPost(QAbstractButton* botao, Acao anterior)
{
    grava_ = botao;
    liga(botao, antesGrava_, std::move(anterior), [this] {
        if (antesGrava_) antesGrava_();
        Post();
    });
}

void TtlDataControl::setButtonPostInsert(QAbstractButton* botao, Acao anterior, Acao antesDaLinha)
{
    gravaNovo_ = botao;
    antesLinhaNova_ = std::move(antesDaLinha);
    liga(botao, antesGravaNovo_, std::move(anterior), [this] {
        // The form stays open for the next record.
        if (editando(MainTable)) gravaLinha();
        if (antesLinhaNova_) antesLinhaNova_();
        Insert(false);
        if (antesGravaNovo_) antesGravaNovo_();
    });
}

void TtlDataControl::OpenDataSet()
{
    if (MainTable && !MainTable->active()) MainTable->open();
}

void TtlDataControl::Insert(bool mostraDetalhe)
{
    if (!MainTable) throw platform::Error(QStringLiteral("Propriedade MainTable não Informada"));
    OpenDataSet();
    MainTable->insert();
    if (mostraDetalhe) CreateFormDetail();
    FirstFucus();
}

void TtlDataControl::Edit()
{
    if (MainTable && MainTable->active() && !MainTable->isEmpty()) CreateFormDetail();
}

void TtlDataControl::Delete()
{
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return;
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja excluir registro?"))) return;
    platform::Database* banco = Banco;
    if (!banco && MainTable->provider() && MainTable->provider()->dataset())
        banco = MainTable->provider()->dataset()->database();
    if (!banco) banco = &Global_Library->DBXConnection;
    platform::Connection& conexao = banco->connection();
    platform::Transaction transacao(conexao);
    try {
        // Inside a caller's transaction the caller's isolation holds.
        if (!transacao.nested()) conexao.execute(QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"));
        MainTable->remove();
        MainTable->applyUpdates(0);
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        MainTable->cancelUpdates();
        throw;
    }
}

void TtlDataControl::gravaLinha()
{
    MainTable->post();
    MainTable->applyUpdates(0);
}

void TtlDataControl::Post()
{
    if (editando(MainTable)) gravaLinha();
    if (QDialog* detalhe = formDetail()) detalhe->close();
}

void TtlDataControl::CreateFormDetail()
{
    if (!detalhe_) {
        if (!FormDetail) throw platform::Error(QStringLiteral("Propriedade FormDetail não Informada"));
        detalhe_ = FormDetail(janela_);
        detalhe_->installEventFilter(this);
    }
    FirstFucus();
    // A Cancel to the question on closing runs the form again, with the row still in edit.
    do {
        platform::Dialogs::exec(*formDetail());
    } while (formDetail() && !confirmaFechamento());
}

void TtlDataControl::FirstFucus()
{
    if (FirstTabField && detalhe_ && FirstTabField->window() == detalhe_.data()) FirstTabField->setFocus();
}

bool TtlDataControl::confirmaFechamento()
{
    if (!editando(MainTable)) return true;
    const auto resposta = platform::Messages::show(
        {platform::MessageKind::Confirmacao, QStringLiteral("Deseja gravar os dados alterados ?"), QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes});
    if (resposta == QMessageBox::Yes) {
        try {
            gravaLinha();
        } catch (const platform::Abort&) {
            return false;
        } catch (const std::exception& e) {
            // The row stays in the form for the user to correct.
            platform::Messages::erro(QString::fromUtf8(e.what()));
            return false;
        }
        return true;
    }
    if (resposta == QMessageBox::No) {
        MainTable->cancel();
        return true;
    }
    return false;
}

bool TtlDataControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == detalhe_.data() && event->type() == QEvent::Close && !confirmaFechamento()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tulva::cob
