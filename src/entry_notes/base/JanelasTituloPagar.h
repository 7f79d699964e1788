#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tulva::entry_notes {

// What the entry-note detail uses of the payables windows for the payable titles of a note
// (payables/detail implements it over the payables list held hidden and its detail window, and
// fills the slot below at tulvafat's start-up). One object serves one command of the detail.
class JanelasTituloPagar {
public:
    virtual ~JanelasTituloPagar() = default;
    // The list opened on one title's key with the user's filters (the titles the user may see);
    // false when they hide it.
    virtual bool AbreNoTitulo(double chave) = 0;
    // A new title of the note: the list's new-title row (its defaults read the note on screen)
    // given the prepared columns, then the detail shown to complete and save it; the key of the
    // title saved, 0 when the user gave it up. notaFechada locks the title's data in the detail.
    // flag is the note's operation ("Adiciona", or "AdicionaImpostoRetido" for a withheld tax's
    // title) and dataVencimento its InsereDataVencimentoTitulo: the detail runs the local's and
    // company's checks and starts on DATA_VENCIMENTO_ORIGINAL, both dates emptied only for
    // "Adiciona" without a date.
    virtual double InsereTitulo(const std::vector<std::pair<QString, QVariant>>& preparado, bool notaFechada,
                                const QString& flag, const QString& dataVencimento) = 0;
    // A new title of the note saved at once, the detail not shown (insere_titulo_automatico_nf): the
    // list's new-title row given the prepared columns and saved with the title's checks and its
    // save's cost split from the note, inside the caller's unit (nothing committed here); the key of
    // the title saved. A refusal is shown and passes on as an abort.
    virtual double GravaTitulo(const std::vector<std::pair<QString, QVariant>>& preparado) = 0;
    // The title opened for change in the detail ("&Altera"); false when the user's filters hide it.
    virtual bool AlteraTitulo(double chave, bool notaFechada) = 0;
    // The title deleted through the list's dataset with the title's checks (their refusals pass
    // on as errors); false when the user's filters hide it.
    virtual bool ExcluiTitulo(double chave) = 0;
    // The detail was closed discarding changes (its nao_gravou) at the last showing.
    virtual bool NaoGravou() const = 0;
};

using FabricaJanelasTituloPagar = std::function<std::unique_ptr<JanelasTituloPagar>()>;
// Empty until payables/detail fills it; the detail's payable commands stay disabled while it is.
FabricaJanelasTituloPagar& FabricaTitulosPagar();

} // namespace tulva::entry_notes
