// One attachment's window: the file chosen, its description, the row and its bytes in one unit.
#include "entry_notes/base/JanelaAnexo.h"

#include "entry_notes/base/AnexosNotaEntrada.h"
#include "frame/Controles.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>

namespace tulva::entry_notes {

using namespace Qt::StringLiterals;

JanelaAnexo::JanelaAnexo(QWidget* parent, platform::DataSource* anexos, QString chave, GravaArquivo grava)
    : TF_DetailGrid5(parent), anexos_(anexos), chave_(std::move(chave)), grava_(std::move(grava))
{
    using platform::Arrange, platform::at;
    platform::FormBuilder ui(this);
    const auto campo = [this](const char* nome) { return platform::Bound{anexos_, QString::fromLatin1(nome)}; };
    platform::Area a = ui.area(Corpo, Arrange::Grid);
    edtArquivo = a.edit(u"edtArquivo"_s, campo("NOME_ARQUIVO"), u"Arquivo"_s, at(0, 1));
    frame::HabilitaCampo(edtArquivo, false);
    edtArquivo->setFocusPolicy(Qt::StrongFocus); // F3 there chooses the file
    B_Anexo = a.button(u"B_Anexo"_s, u"..."_s, at(0, 2));
    B_Anexo->setFixedWidth(26);
    edtDescricao = a.memo(u"edtDescricao"_s, campo("DESCRICAO"), u"Descrição"_s, at(1, 1, 1, 2));
    edtDescricao->maxChars = 250;
    a.stretchColumn(1);
    FirstTabField = edtArquivo;
    ui.on(B_Anexo, [this] { B_AnexoClick(); });
    resize(520, 240);
}

void JanelaAnexo::FormShow()
{
    arquivoAnexado.clear();
    conteudo_.clear();
    lido_ = false;
    edtArquivo->setFocus(Qt::OtherFocusReason);
}

void JanelaAnexo::B_AnexoClick()
{
    platform::Dataset* l = anexos_ ? anexos_->dataset() : nullptr;
    if (!l || !B_Anexo->isEnabled()) return;
    const QString escolhido = platform::Dialogs::openFileName(this, u"Anexo"_s, QString(), u"*.*"_s);
    if (escolhido.isEmpty()) return;
    arquivoAnexado = escolhido;
    conteudo_.clear();
    lido_ = false;
    if (!l->editing()) l->edit();
    l->field(u"NOME_ARQUIVO"_s).setValue(QFileInfo(escolhido).fileName());
    edtArquivo->reload();
    edtDescricao->setFocus(Qt::OtherFocusReason);
}

void JanelaAnexo::LerArquivo()
{
    if (arquivoAnexado.isEmpty()) return;
    conteudo_ = LeArquivoEscolhido(arquivoAnexado);
    lido_ = true;
}

void JanelaAnexo::Grava()
{
    // The bytes follow the row inside the save's unit: a failure of either leaves neither.
    OnCommit = [this](int operacao) {
        if (operacao != 0 || !lido_ || !MainTable) return;
        grava_(MainTable->database()->connection(), MainTable->field(chave_).value(), conteudo_);
    };
    TF_DetailGrid5::Grava();
    if (MainTable && !MainTable->updatesPending()) {
        arquivoAnexado.clear();
        conteudo_.clear();
        lido_ = false;
    }
}

void JanelaAnexo::B_NovoClick()
{
    edtArquivo->setFocus(Qt::OtherFocusReason);
    TF_DetailGrid5::B_NovoClick();
}

void JanelaAnexo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3 && edtArquivo->hasFocus() && B_Anexo->isEnabled()) {
        B_Anexo->click();
        return event->accept();
    }
    TF_DetailGrid5::keyPressEvent(event);
}

} // namespace tulva::entry_notes
