// How a window export shows its window: the clock check, modal and modeless runs, the one export body.
#include "frame/MostraFormulario.h"

#include "frame/Rotinas.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Uncaught.h"

#include <vector>

namespace tulva::frame {

namespace {

std::vector<QPointer<QDialog>>& naoModais()
{
    static std::vector<QPointer<QDialog>> janelas;
    return janelas;
}

constexpr qint64 kToleranciaMs = 3 * 60 * 60 * 1000; // 0.125 day

} // namespace

bool RelogioConfere(const QDateTime& servidor, const QDateTime& local)
{
    const qint64 diferenca = servidor.msecsTo(local);
    return diferenca >= -kToleranciaMs && diferenca <= kToleranciaMs;
}

void MostraFormulario(QDialog* janela, bool modal, const std::function<QDateTime()>& relogioServidor)
{
    // Ours to free until shown modeless: a clock that cannot be read leaves nothing behind.
    std::unique_ptr<QDialog> dono(janela);
    const QDateTime servidor = relogioServidor();
    const QDateTime local = QDateTime::currentDateTime();
    if (!modal) {
        dono.release();
        janela->setAttribute(Qt::WA_DeleteOnClose);
        auto& lista = naoModais();
        std::erase_if(lista, [](const QPointer<QDialog>& j) { return j.isNull(); });
        lista.emplace_back(janela);
        janela->show();
        return;
    }
    if (!RelogioConfere(servidor, local)) {
        platform::Messages::padrao(QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
                                   QMessageBox::Warning);
        return;
    }
    platform::Dialogs::exec(*janela);
}

void ExportaJanela(const std::function<QDialog*()>& cria, bool modal, const std::function<QDateTime()>& relogioServidor,
                   FalhaJanela falha, QPointer<QDialog>* referencia)
{
    const auto mostra = [&] {
        QDialog* janela = cria();
        if (referencia) *referencia = janela;
        MostraFormulario(janela, modal, relogioServidor);
        if (referencia && modal) *referencia = nullptr;
    };
    if (falha == FalhaJanela::MostraErro) platform::Guarded(mostra);
    else mostra();
}

void ExecutaJanela(void* owner, bool modal, const std::function<QDialog*(QWidget* owner)>& cria)
{
    ExportaJanela([&] { return cria(static_cast<QWidget*>(owner)); }, modal, [] { return DataServidor(); },
                  FalhaJanela::MostraErro);
}

void LiberaJanelasNaoModais()
{
    auto& lista = naoModais();
    for (QPointer<QDialog>& janela : lista) delete janela.data();
    lista.clear();
}

} // namespace tulva::frame
