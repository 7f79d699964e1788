#pragma once

// The bill codes typed on the modality window's pages, as data to data: the thirteen boleto code
// edits (one member per bank page's boleto sub-tab), what leaving one or pressing Enter in it
// decides, and the five utility and tax bill sub-tabs with their barcode and four line blocks.
// The codes are read by the boleto core (boleto/CodigoDigitado.h); the window applies the
// decisions.

#include "payables/modality/DespachoModalidade.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace tulva::payables::modality {

// The dialog titles and texts of the code entries, as the users know them.
inline const char* const kTituloAdvertencia = ".:: Advertência ::.";
inline const char* const kMsgInformeBancoFornecedor = "Informe o banco do fornecedor/pagamento para continuar!";
inline const char* const kMsgQuantidadeLinha = "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!";
inline const char* const kMsgLinhaIncorreta = "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!";
inline const char* const kMsgQuantidadeCodigo = "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
inline const char* const kMsgCodigoIncorreto =
    "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!";
inline const char* const kMsgDigitoNaoConfere = "Atenção! Dígito Verificador não confere!";
inline const char* const kMsgBloco12 = "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.";
inline const char* const kMsgBloco1Antes =
    "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.";
inline const char* const kMsgDigitoBloco = "Atenção! Dígito Verificardo não confere!"; // spelled so on screen

// One boleto code edit of a bank page.
struct MembroCodigoBoleto {
    int banco;
    bool cnab240;            // for 237: the member of the "CNAB 240" layout (else the PAGFOR page's)
    const char* aba;
    const char* subAba;
    const char* edit;
    const char* radio;       // "Tipo Lay-Out": item 0 "Código de Barra", item 1 "Linha Digitável"
    const char* modalidades; // the checked modalities
    bool contido;            // the row's code is looked for inside the text (else one of the list)
    const char* bancoFornecedor; // the supplier-bank edit checked first; nullptr when none
};
const std::vector<MembroCodigoBoleto>& MembrosCodigoBoleto();
const MembroCodigoBoleto* MembroCodigoBoletoDoEdit(const QString& edit);
// True when the row's MODALIDADE_PAGAMENTO has its code checked by the member.
bool ModalidadeConferida(const MembroCodigoBoleto& membro, const QString& modalidade);

// What leaving a boleto code edit, or Enter in it, decides.
struct DecisaoCodigoBoleto {
    QString mensagem;                  // non-empty: shown, then a silent abort
    bool caixaAdvertencia = false;     // the message box kTituloAdvertencia with the warning icon
    bool focoBancoFornecedor = false;  // the focus goes to the supplier-bank edit (else the code edit)
    bool corta = false;                // SetarCodBarraBoleto: the code cut by the configured layout
    std::vector<Escrita> escritas;     // the Santander page's CODIGO_BARRA_BOLETO
};

// The code's own check by the layout radio: the count first (44 for a barcode, 47 for a line),
// then the digits; empty when it passes.
QString RecusaCodigoBoleto(const QString& texto, bool linhaDigitavel);

// Leaving the edit: the supplier-bank pre-check, then, for a checked modality and a non-empty
// text, the code's check; Santander stores the barcode (the line converted); a line goes on as
// Enter does. A barcode is cut only by Enter.
DecisaoCodigoBoleto SaiCodigoBoleto(const MembroCodigoBoleto& membro, const QString& texto, const QString& modalidade,
                                    bool linhaDigitavel, const QString& bancoFornecedor);
// Enter: an empty text or "!" does nothing (Citibank trims first); for a checked modality the
// exit's checks run before the cut, so a code that fails its own check never reaches the row.
DecisaoCodigoBoleto EnterCodigoBoleto(const MembroCodigoBoleto& membro, const QString& texto,
                                      const QString& modalidade, bool linhaDigitavel);

// One utility and tax bill sub-tab.
struct MembroContaTributo {
    int banco;
    const char* aba;
    const char* subAba;
    const char* codigo;
    std::array<const char*, 4> blocos;
    const char* vencimento;
    const char* valor;
    const char* radio;
    bool focoNoCodigo;     // the block-1 message sends the focus to the barcode edit, the digit one to block 1
    bool valorDocumento;   // Santander writes VALOR_DOCUMENTO beside VALOR
};
const std::vector<MembroContaTributo>& MembrosContaTributo();
const MembroContaTributo* MembroContaTributoDoBanco(int banco);

// The sub-tab's read-only flags (LayoutContasTributos): mode "B" the barcode typed, any other the
// blocks; the due date locked exactly when the barcode carries one; the value always locked.
struct EstadoContaTributo {
    bool codigoSomenteLeitura = false;
    bool blocosSomenteLeitura = false;
    bool vencimentoSomenteLeitura = false;
    bool valorSomenteLeitura = true;
};
EstadoContaTributo LayoutContasTributos(const QString& modo, const QString& codigoBarra, const QDate& emissao);

// What leaving a bill's barcode edit or one of its blocks decides.
struct DecisaoContaTributo {
    enum class Foco { Nenhum, Remetente, Codigo, Bloco1 };
    QString mensagem;          // non-empty: shown, then a silent abort
    bool aviso = false;        // a warning dialog (else an error dialog)
    Foco foco = Foco::Nenhum;
    std::vector<Escrita> escritas;
    bool travaVencimento = false; // set when escritas is: the due-date edit read-only
};
// The barcode edit left: nothing for an empty one; else decoded (DecompoeCodBarFEBRABAN), the
// blocks, the 48-digit line, the amount and a due date found written.
DecisaoContaTributo SaiCodigoContaTributo(const MembroContaTributo& membro, const QString& codigo,
                                          const QDate& emissao);
// Block `indice` (0 to 3) left while the radio shows "Linha Digitável": each block checked on its
// own; with all four complete the barcode they rebuild is decoded as a typed one, and written
// (CODIGO_BARRA_BOLETO with the rest) only when its general digit passes.
DecisaoContaTributo SaiBlocoContaTributo(const MembroContaTributo& membro, bool linhaDigitavel, int indice,
                                         const std::array<QString, 4>& blocos, const QDate& emissao);

} // namespace tulva::payables::modality
