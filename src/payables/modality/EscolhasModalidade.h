#pragma once

// The modality choosers of the fixed-list bank pages as data: for each page a head of common
// writes, one row per list item (its code, its own writes, which of them only a new row takes, the
// PIX and Santander-account specials), and a tail. `Escolhe` applies a chooser's table to the row
// and says what the window then shows (boxes, the PIX sub-page, Itaú's account tab); the window
// writes the result and runs the bank x modality arrangement. The item texts are those of
// `Modalidades` (CodigosModalidade.h), by position.
// The database reads a choice needs (the supplier's bank, the supplier's PIX key) are given as
// functions, so a choice runs without a database in the tests.

#include "payables/modality/CodigosModalidade.h"
#include "payables/modality/DespachoModalidade.h"
#include "payables/modality/PaginasModalidade.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

namespace tulva::payables::modality {

// One write of a chooser: an invalid value clears the column (Null), an empty text empties it.
struct EscritaEscolha {
    const char* coluna;
    QVariant valor;
    bool soNovaLinha = false;
};

// What an item does besides its writes.
enum class Especial {
    Nenhum,
    ContaSantander,   // channel "000", and the supplier bank forced to 33 with its box
    FgtsReal,         // a new row's FINALIDADE_DOC "22", "98" unless the FGTS mark is ticked
    PixTransferencia, // the supplier's key into the empty fields, the PIX sub-page, bank and account cleared
    PixQrCode,        // the PIX sub-page, bank, account and key cleared
};

struct ItemEscolha {
    const char* codigo;                 // MODALIDADE_PAGAMENTO; the text is Modalidades' item at this position
    std::vector<EscritaEscolha> escritas;
    Especial especial = Especial::Nenhum;
    bool observacaoPermitida = false;   // Santander: the item may carry the title's electronic-payment remark
};

struct Escolhedor {
    Pagina pagina = Pagina::Nenhuma;
    std::vector<EscritaEscolha> cabeca; // before the item's writes
    std::vector<ItemEscolha> itens;     // in the list's order
    // Santander: an edited row's supplier bank read again before any item but the first.
    bool releBancoFornecedor = false;
    // The tail: INSS cleared unless the code is "16"; the favoured name and type emptied for the
    // items of this range (inclusive); the account sub-page's tab hidden for the PIX items; the
    // remark warning for an item that may not carry it.
    bool inssSalvo16 = false;
    std::optional<std::pair<int, int>> favorecidoVazio;
    bool abaContaSemPix = false;
    bool avisaObservacao = false;
};

// Santander, Real, Unibanco, Citibank, Itaú and Bradesco CNAB 240 (Banco do Brasil's items are
// SetaModalidadeBB's).
const std::vector<Escolhedor>& Escolhedores();
const Escolhedor* EscolhedorDe(Pagina pagina);

struct EntradaEscolha {
    int item = -1;
    bool novaLinha = false;
    bool edicao = false;       // insert or edit state
    QVariantMap linha;         // the row by upper-case column name
    QString observacaoPagfor;  // the payable's OBSERVACAO_PAGFOR
};

// The supplier bank a Santander choice brings back: number and name (nullopt: no row found).
struct BancoCredito {
    QVariant codigo;
    QVariant nome;
};
using BancoDoFornecedor = std::function<std::optional<BancoCredito>()>;
// The supplier register's PIX key and key type.
struct ChaveFornecedor {
    QVariant chave;
    QVariant tipo;
};
using ChaveDoFornecedor = std::function<ChaveFornecedor()>;

struct MensagemEscolha {
    QString texto;
    QString titulo;          // empty: no title
    bool advertencia = false; // a warning box; else an information box
};

struct DecisaoEscolha {
    std::vector<Escrita> escritas;         // in order (DESCRICAO_MODALIDADE is the list's)
    std::vector<MensagemEscolha> mensagens;
    Elemento subPaginaAtiva = Elemento::PaginaBanco; // PaginaBanco: none made active
    std::optional<bool> abaConta;          // the account sub-page's tab shown or hidden
};

// An item outside the table writes nothing and shows nothing.
DecisaoEscolha Escolhe(const Escolhedor& escolhedor, const EntradaEscolha& entrada, const BancoDoFornecedor& bancoDoFornecedor,
                       const ChaveDoFornecedor& chaveDoFornecedor);

// The page switches.
// A "Tipo Lay-Out" group's click: the barcode captions it sets (its own page's; Bradesco CNAB 240's
// group shares the Itaú group's handling, so it recaptions the Itaú page's label and its own), then
// the boleto-field grid rebuilt.
struct MembroLeiaute {
    Pagina pagina;
    std::vector<Pagina> rotulos;
};
extern const std::vector<MembroLeiaute> kLeiautesBoleto;
const MembroLeiaute* LeiauteDe(Pagina pagina);
// The caption of a layout position (0 the barcode, 1 the digitable line).
QString LegendaLeiaute(int indice);

// A "Pagamento de FGTS" mark changed: nothing while the row is not edited; a new row ticked takes
// TIPO_CONTRIBUINTE 2; then the page is arranged again (`arranja`).
struct DecisaoFgts {
    bool arranja = false;
    std::vector<Escrita> escritas;
};
DecisaoFgts MarcaFgts(bool edicao, bool novaLinha, const QVariant& pagamentoFgts);
// The "Pagamento de FGTS" marks: Banco do Brasil's and Real's on their títulos sub-pages, SICOOB's,
// Sofisa's and Banrisul's on their utility and tax bill sub-pages.
struct MembroMarcaFgts {
    Pagina pagina;
    const char* marca;
};
extern const std::vector<MembroMarcaFgts> kMarcasFgts;
const MembroMarcaFgts* MarcaFgtsDe(Pagina pagina);

// The Itaú PIX key's length by its type: telephone 14, e-mail 77, CPF/CNPJ 14, a random key (or
// no type) 36.
int TamanhoChavePix(const QString& tipoChave);

extern const QString kAvisoContaSantander;   // "Atenção !\r\n\r\nÉ necessário que o fornecedor, ..."
extern const QString kTituloContaSantander;  // ".:: Somente Transferência Bancária ::."
extern const QString kAvisoObservacaoPagfor; // "Atenção! O Título possui observação Pagamento Eletrônico ..."

} // namespace tulva::payables::modality
