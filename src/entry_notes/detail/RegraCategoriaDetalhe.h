#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace tulva::entry_notes::detail {

// What leaving the category field (`DBEdit28Exit`) decides, as data: from the category's rules
// row, the company's parameters, the model's species and series, the note and the form's state,
// the values the note takes, the form fields, the controls shown and enabled, the captions and the
// header's height. The window reads the rows, applies the result and draws a number when asked;
// nothing here reads the database.
struct EntradaCategoria {
    // The rules row of the note's category (column names in upper case, as the rules query gives
    // them); nullopt when the note names no category of the table.
    std::optional<QVariantMap> regras;
    // The category's name, found only for an active category open to the user; asked when the
    // note is new or its category changed from the stored one (`pedeNome`).
    bool pedeNome = false;
    std::optional<QVariantMap> nome; // DESCRICAO, NOTA_COMPLEMENTO
    QVariantMap parametros;          // TULVA_VEN.PARAMETROS of the note's company (empty: none)
    QVariantMap especieSerie;        // Q_EspecieSerie of the model the note ends with
    QVariantMap nota;                // the note's columns as the exit finds them
    bool editando = false;           // the note is in edit or insert state
    bool inserindo = false;
    int utilizaNfe = 0;              // the company issues its own NF-e (the console's setting)
    QString calculoFaturamento;      // the console's billing method ("METODO_M" ...)
    int utilizaObjetoCustoEntrada = 0;
    bool novaDevolucaoFinanceiraAtiva = false;
    int utilizaWorkflow = 0;
    int obrigaOrdemCompra = 1;       // the form's value before the exit: kept when the category has none
    // The form's fields before the exit that a category without rules row leaves as they were.
    int contratoDespesa = 0;
    int solicitaBoletim = 0;
    bool grupoContratoVisivel = false;
    bool abaTransporteVisivel = false;
};

// The form fields the exit leaves (names as the window declares them).
struct CamposCategoria {
    std::optional<bool> v_atualiza_boletim;
    std::optional<int> NFE_transferenciaICMS, NFeEstorno;
    int solicitarBoletimOcorrencia = 0, vInformarQtdeAuxMovEstoque = 0, vNFE_Produtor_Rural = 0;
    int utiliza_registroc100 = 0, vObrigatorioTituloPagar = 0, vRealizaApontamentoRetornoNotaRemessa = 0;
    int utilizaQuantidadeCaixa = 0;
    bool valida_comissao = false, valida_comissao_compra = false, valida_fechamento_frete_compra = false;
    int v_credito_icms_ativo_permanente = 0, Estoque = 0;
    int solicita_boletim_ocorrencia = 0, exige_ordem_abastecimento = 0, contrato_despesa = 0;
    int obriga_ordem_compra = 1, utiliza_workflow = 0;
    bool v_nf_importacao_cat108 = false;
    std::optional<QString> v_codigo_modelo_documento_old;
};

// The number the note takes when the company issues it: drawn from GERAR_NUMERO_NFE of the kind
// ("NE", "DS", "NEP"), or one past the highest number of the company's outgoing and own return
// notes of the species and series.
struct NumeroCategoria {
    enum class Fonte { NFe, MaiorNumero } fonte = Fonte::NFe;
    QString tipoNota;
    QString especie, serie;
};

struct SaidaCategoria {
    bool aplicou = false;            // the note was being edited: the exit went past its first step
    bool possuiRegras = false;       // the rules row existed (steps 5 to 14 applied)
    QVariantMap escritas;            // the note's columns and their new values
    CamposCategoria campos;
    QMap<QString, bool> visiveis;    // a control's or tab's name and whether it shows
    QMap<QString, bool> habilitados; // a control's name and whether it is enabled
    QMap<QString, QString> legendas; // a control's name and its caption
    std::optional<QString> mascaraPlaca; // PLACA_VEICULO's edit mask ("" none)
    std::optional<bool> participanteCliente; // the pair bound to the customer (a return note)
    std::optional<NumeroCategoria> numero;  // the number to draw into NOTA_ENTRADA
    std::optional<bool> abreUF;      // Q_UF re-opened (true) or closed (false)
    bool abreModalidadeFrete = false;
    bool exibeChaveAcesso = false;   // step 5.4 runs ExibeChaveAcesso
    bool chamaFinais = false;        // steps 15 to 20 ran (always once the note was being edited)
    int alturaCabecalho = 220;
};

SaidaCategoria RegraCategoria(const EntradaCategoria& e);

// The stock flags a category gives the note's items, from its rules row (column names in upper
// case; empty: no category): read when a note opens and by the category's exit alike.
struct FlagsEstoqueCategoria {
    int Estoque = 0;
    int vInformarQtdeAuxMovEstoque = 0; // only under the "METODO_M" billing method
    int solicitarBoletimOcorrencia = 0;
};
FlagsEstoqueCategoria EstoqueCategoria(const QVariantMap& regras, const QString& calculoFaturamento);

// The plate's edit mask of a note whose transport tab shows.
inline const char* const kMascaraPlaca = "LLL 0A00";

} // namespace tulva::entry_notes::detail
