#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace tulva::entry_notes::detail {

// The transport tab's state (`ControlaAbaTransporte`) as data: from the tab's visibility, the
// note's model, state and situation, the category's transport row (Q_ModalidadeTransporte) and
// whether category and model are still those the note was opened with, the steps the window
// applies in their order. A later step may undo an earlier one (the fields unlocked after a fixed
// modality also unlock the freight panel), so the order is part of the rule.
struct EntradaAbaTransporte {
    bool abaVisivel = false;
    QString modelo;   // CODIGO_MODELO_DOCUMENTO, trimmed
    bool editando = false; // the note in edit or insert
    QString situacao;
    std::optional<QVariantMap> regra; // tipo_frete, id_modalidade_transporte; nullopt: the category fixes nothing
    bool categoriaEModeloDaAbertura = false; // category and model are those of the last opening or exit
};
struct PassoTransporte {
    enum class Tipo {
        HabilitaCampos,    // every transport control on
        DesabilitaCampos,  // every transport control off, the edits in the grey of menus
        TravaFrete,        // the freight panel and its caption off, its combo grey
        LiberaFrete,       // the freight panel and its caption on, its combo white
        LiberaModalidade,  // the modality panel and its caption on, its edit white
        EscreveTipoFrete,  // TIPO_FRETE := valor
        EscreveModalidade, // CODIGO_MODALIDADE_TRANSPORTE := valor, then the modality's exit
    };
    Tipo tipo;
    QVariant valor;
    bool operator==(const PassoTransporte& o) const { return tipo == o.tipo && valor == o.valor; }
};
// Whether the category's row is to be read: only for a visible tab, a transport model ("57",
// "63", "67") and a note being edited.
bool LeRegraTransporte(const EntradaAbaTransporte& e);
QList<PassoTransporte> RegraAbaTransporte(const EntradaAbaTransporte& e);

// The carrier typed (`DBEdit13Exit`): 0, less or nothing clears the name; a code found fills the
// name and the carrier's plate and its state over what was typed; one not found is refused
// ("Tranportadora não encontrada ou não cadastrada!"); an inactive carrier's entity refuses it after
// its values were taken.
struct SaidaTransportadora {
    QVariantMap escritas;
    bool naoEncontrada = false;
    bool inativa = false; // "Atenção! Essa Transportadora encontra-se inativada no Sistema. ..."
};
// transportadora: RAZAO_SOCIAL, PLACA_VEICULO, UF_PLACA and ATIVA (its entity active) of the code.
SaidaTransportadora RegraTransportadora(const QVariant& codigo, const std::optional<QVariantMap>& transportadora);
bool TransportadoraInformada(const QVariant& codigo); // a code above 0

// The transport modality typed (`DBEdit17Exit`): empty clears it with UTILIZA_PLACA 0 (the plate
// fields stay as they are); a code found copies its id, description and plate flag and shows the
// plate fields only when the flag is 1; one not found is refused ("Modalidade de Transporte não
// encontrada!").
struct SaidaModalidadeTransporte {
    QVariantMap escritas;
    bool naoEncontrada = false;
    std::optional<bool> exibePlaca;
};
// modalidade: ID_MODALIDADE_TRANSPORTE, DESCRICAO_MODALIDADE_TRANSP, UTILIZA_PLACA of the code.
SaidaModalidadeTransporte RegraModalidadeTransporte(const QString& codigo, const std::optional<QVariantMap>& modalidade);

// The carrier proposed from the participant of a CT-e (`AtualizaTransportadoraParticipante`).
struct EntradaPropostaTransportadora {
    QString modelo;
    bool abaVisivel = false;
    QVariant cliente, fornecedor;                 // CODIGO_CLIENTE, CODIGO_FORNECEDOR
    double clienteAnterior = 0, fornecedorAnterior = 0; // those of the previous participant exit
    bool inserindo = false, editando = false;
    QVariant transportadoraNota;                   // SEQUENCIAL_TRANSPORTADORA
};
// The participant whose carrier is looked up (the customer when given, else the supplier), or
// nullopt when no proposal applies or the participant is 0 or less.
std::optional<double> ParticipanteDaProposta(const EntradaPropostaTransportadora& e);
struct SaidaPropostaTransportadora {
    bool pergunta = false;  // "Deseja alterar a Transportadora da aba de Transporte ?" before writing
    std::optional<QVariant> escreve; // SEQUENCIAL_TRANSPORTADORA's new value (Null clears)
    bool limpaRazao = false;
    bool saiTransportadora = false;  // the carrier's exit runs after
};
// encontrada: the participant's carrier (its SEQUENCIAL_TRANSPORTADORA), nullopt when it has none.
SaidaPropostaTransportadora RegraPropostaTransportadora(const EntradaPropostaTransportadora& e,
                                                        const std::optional<QVariant>& encontrada);

} // namespace tulva::entry_notes::detail
