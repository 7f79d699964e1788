#pragma once

// The supplier-bank controls of the modality window's pages as data: the lookup buttons with the
// edits they fill and when F3 in the edit clicks them, what leaving the edit does on an account
// sub-page (the bank's name into BANCO_CREDITO, five behaviours) and on a bill sub-page (the name
// in a label, the bank's default barcode type), and the buttons that open the bank register.
// The decisions take the name and default-type lookups as functions, so they run without a
// database; the window gives them frame::BuscaValor and banks::BuscaTipoCodBarPadrao.

#include "payables/modality/DespachoModalidade.h"
#include "payables/modality/PaginasModalidade.h"

#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::payables::modality {

// When F3 in an edit clicks its lookup button.
enum class GuardaF3 {
    Sempre,                  // always, also with the button hidden
    EditHabilitado,          // while the edit is enabled
    BotaoHabilitado,         // while the button is enabled
    BotaoHabilitadoVisivel,  // while the button is enabled and visible
    BotaoVisivel,            // while the button is visible
};
bool F3Atende(GuardaF3 guarda, bool editHabilitado, bool botaoHabilitado, bool botaoVisivel);

// One supplier-bank lookup: the page and sub-page, the button and the edit it fills, the F3 rule,
// and the edit whose exit handling runs after a choice (the DOC sub-page's button runs the account
// sub-page's, and only while that edit is not empty).
struct MembroPesquisaBanco {
    Pagina pagina;
    Elemento subPagina;
    const char* botao;
    const char* edit;
    GuardaF3 guarda;
    const char* saida;
    bool saidaSoComTexto;
};
extern const std::array<MembroPesquisaBanco, 28> kPesquisasBancoFornecedor;
const MembroPesquisaBanco* PesquisaBancoDe(Pagina pagina, Elemento subPagina);

// The lookup of the bank register ("Nome", "Código"), the typed word bound as :WordSearch; the
// paying bank's lookup offers only banks with an electronic payment remittance routine.
extern const QString kSqlBancosFornecedor;
extern const QString kSqlBancosPagadores;

// Leaving the supplier-bank edit of an account sub-page.
enum class SaidaConta {
    A,         // the name, or BANCO_CREDITO cleared for an empty number
    B,         // as A for a number; bank 1 also empties CODIGO_COMPENSACAO; empty: nothing
    C,         // as A, then "Banco não encontrado. Verifique!" and the focus back for an unknown bank
    D,         // an unknown bank refused: message, name cleared, the focus kept; empty text: nothing
    ESempre,   // the name, any failure of the lookup ignored
    ENaoVazio, // as ESempre, only for a number other than 0
    EDda,      // as ESempre, then the DDA boleto panel shown for a bank other than 237
};
struct MembroSaidaConta {
    const char* edit;
    SaidaConta comportamento;
};
extern const std::array<MembroSaidaConta, 14> kSaidasConta;

// The bank's name for a number (Null: not registered); may throw.
using NomeDoBanco = std::function<QVariant(const QVariant& codigo)>;

struct DecisaoSaidaConta {
    std::vector<Escrita> escritas;
    QString erro;                    // non-empty: the standard error dialog
    bool foco = false;               // the focus back to the edit
    bool recusa = false;             // the exit refused (silently, after the message)
    std::optional<bool> painelDda;   // the DDA boleto panel shown or hidden
};
// codigo: the row's CODIGO_BANCO_FORNECEDOR; texto: the edit's text.
DecisaoSaidaConta SaiContaBanco(SaidaConta comportamento, const QVariant& codigo, const QString& texto,
                                const NomeDoBanco& nomeDoBanco);

extern const QString kBancoNaoEncontrado;        // "Banco não encontrado. Verifique!"
extern const QString kBancoFornecedorNaoLocalizado; // "Banco do Fornecedor não Localizado! ..."

// Leaving the supplier-bank edit of a bill sub-page: the name label, the barcode-type edit whose
// exit follows, the page's bank-register button; whether a failed name lookup reaches the user
// (the view-based banks' pages) and whether an unknown bank is told (Bradesco CNAB 240).
struct MembroSaidaBoleto {
    Pagina pagina;
    const char* edit;
    const char* rotulo;
    const char* tipo;
    const char* cadastro;
    bool falhaDoNomeAparece;
    bool avisaNaoEncontrado;
};
extern const std::array<MembroSaidaBoleto, 13> kSaidasBoleto;
const MembroSaidaBoleto* SaidaBoletoDe(Pagina pagina);

struct DecisaoSaidaBoleto {
    QString rotulo;
    QString erro;                          // "Banco não encontrado. Verifique!" (Bradesco CNAB 240)
    bool foco = false;                     // the focus back to the edit, then the rest runs
    std::optional<double> novoCodBanco;    // the bank whose type is now settled
    std::optional<double> tipo;            // the bank's default type into ID_TIPO_CODBAR
};
// The default type is looked up when the edit holds a bank other than the settled one, or when
// the row has no type; a type the user chose stays while the bank stays. The barcode-type edit's
// exit runs after, in every case.
DecisaoSaidaBoleto SaiBoletoBanco(const MembroSaidaBoleto& membro, const QVariant& codigo, const QString& texto,
                                  double novoCodBanco, const QVariant& idTipoCodBar, const NomeDoBanco& nomeDoBanco,
                                  const std::function<double(const QVariant& codigo)>& tipoPadrao);

// The paying bank left on a row being written: the supplier bank it takes, the first of the bank
// stored for the row, the payable's supplier's bank and the bank of the supplier entity's first
// active account, in one bound statement (0 when none has one); nullopt when the payable is not
// found. The keys are bound as text, as the row holds them.
extern const QString kSqlBancoFornecedorPadrao;
std::optional<QVariant> BancoFornecedorPadrao(platform::Connection& banco, const QVariant& titulo, const QVariant& modalidade);

// A paying bank that is not registered, has no electronic payment remittance routine or no layout.
extern const QString kBancoNaoLocalizado; // "Banco não Localizado! Por favor, verifique!"

// The pages' favoured-name edits whose exit makes the favoured party a natural person, and the
// bank pages' clear buttons of the utility and tax bill sub-pages.
struct MembroFavorecido {
    Pagina pagina;
    const char* edit;
};
extern const std::array<MembroFavorecido, 5> kFavorecidosPessoaFisica;
const char* EditFavorecido(Pagina pagina); // nullptr: the page's edit keeps its declared name
// The column TIPO_PESSOA_FAVORECIDO takes when the favoured name is left (nullopt: unchanged).
std::optional<QString> TipoPessoaAoSairDoNome(const QVariant& razaoSocial);
// The DOC/TED type (CAMPO_LIVRE) when the DOC time is left: "C" unless it holds "C" or "D".
std::optional<QString> TipoDocAoSairDaHora(const QVariant& campoLivre);

// The utility and tax bill sub-page's two clear buttons: the barcode (its edit emptied and
// focused, CODIGO_BARRA_BOLETO cleared) and the four line blocks (emptied with the line).
struct MembroLimpaContaTributo {
    Pagina pagina;
    const char* botaoCodigo;
    const char* botaoLinha; // nullptr: the page has none
};
extern const std::array<MembroLimpaContaTributo, 5> kLimpaContasTributos;
const MembroLimpaContaTributo* LimpaContaTributoDe(Pagina pagina);

// Whether a field's value is empty (Null or blank text).
bool Vazio(const QVariant& v);

} // namespace tulva::payables::modality
