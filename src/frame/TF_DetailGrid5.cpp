// The generation-5 record-edit window: the same window with its questions translated.
#include "frame/TF_DetailGrid5.h"

#include "frame/Traducao.h"
#include "platform/Messages.h"

namespace tulva::frame {

// Reuses the whole base window, feeding it translated questions through the text overrides.
// Clearing gravaExecutaOnExit_ moves the focused control's exit step out of Grava and into the
// base's button and close handlers.
TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_DetailGrid2(parent) { gravaExecutaOnExit_ = false; }

QString TF_DetailGrid5::IDS_0() const { return Traduz("TF_DetailGrid5", "Deseja excluir registro?"); }
QString TF_DetailGrid5::IDS_1() const { return Traduz("TF_DetailGrid5", "Dados alterados. Deseja gravar o registro?"); }

bool TF_DetailGrid5::ExcluiRegistro(platform::Query& tabela, bool Pergunta, int Retorno)
{
    const int resposta = Pergunta ? platform::Messages::padrao(IDS_0(), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
                                  : Retorno;
    // Any answer but Yes, asked or passed in, returns before Exclui, so MainTable and the row stay
    // untouched.
    if (resposta != QMessageBox::Yes) return false;
    return Exclui(tabela);
}

} // namespace tulva::frame
