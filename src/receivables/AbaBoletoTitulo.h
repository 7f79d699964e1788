#pragma once

#include <QString>
#include <QVariant>

namespace tulva::platform {
class Query;
}

namespace tulva::receivables {

class TF_Titulo_Receber_Novo_Detalhe;

// The title detail's "Boleto" actions: "Visualiza", "Atualizar", "Complementar" and
// "Substituir" on the title the detail shows, each deciding between a new boleto, a
// complementary one and a substitute from the receipt history, the value changes by
// instruction, the bank-withdrawal instruction and the NF-e's state, and opening the boleto
// windows ("Impressão Boleto", the complementary dialog, the boleto form's stored file).
class AbaBoletoTitulo {
public:
    explicit AbaBoletoTitulo(TF_Titulo_Receber_Novo_Detalhe& detalhe);

    // The NF-e of the title's outgoing note must be authorised (or there is none). Otherwise, in
    // the list's run (emLista) a platform::Error with the text; interactively the error dialog
    // and the silent abort.
    void VerificaSituacaoNota(const QVariant& titulo, bool emLista);

    void VisualizaClick();
    void AtualizarClick();
    // "Envia": the title's newest boleto attached to the notification window ("Notificação")
    // for the customer's entity, the notice's tags filled by boleto_issuing::LeDadosAvisoBoleto;
    // the boleto's file, written into the boleto folder, is removed once the window is closed.
    void EnviaClick();
    void ComplementarClick();
    void SubstituirClick();
    // "Atualizar" driven by the list's boleto run: every marked title of the list without a
    // boleto, refused ones recorded as their inconsistencies; a receipt history or a value
    // changed by instruction ends the run with its error (platform::Error).
    void AtualizarLista();

    platform::Query* Q_InstrucaoValor = nullptr;
    platform::Query* Q_VerficaConversao = nullptr;
    platform::Query* Q_RetiradaBanco = nullptr;

private:
    bool TemBoletos() const;
    void Converte(const QString& origem);
    QVariant chave() const;

    TF_Titulo_Receber_Novo_Detalhe& detalhe_;
};

} // namespace tulva::receivables
