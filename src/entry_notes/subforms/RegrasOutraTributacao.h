#pragma once
// An other-tax line's checks before it is stored, as one function from the line, its tax type, its
// withholding code and the note to the completed line or the first refusal with its focus.
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::entry_notes::subforms {

// The line's tax type as the database holds it for the note's country and category.
struct TipoImpostoOutraLinha {
    int codigo = 0;
    bool doPais = false;                        // linked to the company's country (PAIS_TIPO_IMPOSTO)
    bool entrada = false;                       // ENTRADA 1
    std::optional<int> permitirTodasCategorias; // PERMITIR_TODAS_CATEGORIAS (Null counts as 1)
    bool categoriaPermitida = false;            // a TIPO_IMPOSTO_CATEGORIA_ENTRADA row for the note's category
    bool retencaoFonte = false;                 // RETENCAO_FONTE 1: a withholding
    bool baseCumulativa = false;                // BASE_CALCULO_CUMULATIVA 1: any base
};
struct LinhaOutraTributacao {
    QString codigoRetencao;           // CODIGO_RETENCAO as typed
    std::optional<QVariant> retencao; // the ID_TIPO_RETENCAO_IRRF the type permits for that code
    double base = 0;
    int destacado = 1;
};
struct NotaOutraTributacao {
    int codigoPais = 55;
    bool frete = false;
    double valorTotal = 0;
};
enum class FocoOutraTributacao { Nenhum, TipoImposto, Base };
struct ChecagemOutraTributacao {
    QString recusa; // empty: the line may be stored
    bool erro = false; // the tax type's refusal is an error, the others warnings
    FocoOutraTributacao foco = FocoOutraTributacao::Nenhum;
    int destacado = 1;
    QVariant idTipoRetencao; // Null when no code was typed
};

// Whether the tax type may be typed on an entry note: of the country, for entries, for every
// category or the note's; in the country 55 not 1 to 4 nor 8, nor 11 outside freight notes.
bool TipoImpostoPermitido(const TipoImpostoOutraLinha& t, const NotaOutraTributacao& n);
// The checks in order: the tax type, a withholding never shown on the document (DESTACADO 0), the
// retention code required while its panel shows and permitted for the type, and the base against
// the note's total to the cent (both rounded halves to even) unless the type's base is cumulative.
ChecagemOutraTributacao ChecaOutraTributacao(const LinhaOutraTributacao& l, const TipoImpostoOutraLinha& t,
                                             const NotaOutraTributacao& n, bool painelRetencaoVisivel);

// The other-tax window's boxes by the note and the line: all locked on a closed ("F") or cancelled
// ("C") note; otherwise saving, the base, the rate, the value and the released box open, the tax
// type and the withholding code (with their lookups) only on a new line, and the rate locked for a
// tax type of fixed rate.
struct HabilitacaoOutraTributacao {
    bool gravar = false;      // the save commands and menu items
    bool tipoEretencao = false; // DBEdit4, DBEdit5, b_imposto, b_CodigoRetencao
    bool base = false;        // DBEdit1
    bool aliquota = false;    // DBEdit2
    bool valor = false;       // DBEdit3
    bool liberado = false;    // chkLiberadoImposto
};
HabilitacaoOutraTributacao HabilitaOutraTributacao(const QString& situacaoNota, bool inserindo, bool aliquotaFixa);
// The line's value after a base or rate is left: rate / 100 x base while the value is not
// released for typing and the rate is not 0; otherwise the value stays (no result).
std::optional<double> ValorOutraTributacao(double aliquota, double base, bool liberado);

} // namespace tulva::entry_notes::subforms
