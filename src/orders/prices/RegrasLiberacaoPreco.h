#pragma once

// The price release rules as data to data, shared by the release list, its detail window and the
// release sheet: the user's release authority (one walk over the user's ranges, and the sheet's
// walk over the ranges grouped by kind) and the posting steps of a release row of the list. No
// database and no window: the caller reads the ranges, the permission and what the steps look
// at, and shows or stores what these functions decide. Table tests in
// tests/orders/RegrasLiberacaoPrecoTest.cpp.

#include "frame/Recusa.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

namespace tulva::orders::prices {

// A release range of the user (FAIXA_LIBERACAO_PRECO): TIPO_FAIXA "V" bounds the discount as an
// amount of money, any other kind as a percentage of the previous price. Both bounds inclusive.
struct FaixaLiberacao {
    double minimo = 0;  // PERCENTUAL_MINIMO
    double maximo = 0;  // PERCENTUAL_MAXIMO
    QString tipo;       // TIPO_FAIXA
};

enum class Autoridade {
    SemDesconto,    // the released price is not below the previous one: no authority needed
    Dentro,         // a range covers the discount
    ForaPermitido,  // outside the ranges, accepted by the user's out-of-range permission
    Recusado,       // outside the ranges and not permitted: `mensagem` says why
};

struct DecisaoAutoridade {
    Autoridade resultado = Autoridade::SemDesconto;
    QString mensagem;  // for Recusado
};

// The user's out-of-range permission (PERMITE_PREC_FORA_FX_LIBERACAO <> 0), read afresh each time
// a walk needs it: it is asked only when no range decides.
using PermissaoForaFaixa = std::function<bool()>;

// The discount of a release rounded to 2 decimals, halves to even: as a percentage of the
// previous price and as an amount.
double PercentualDesconto(double anterior, double liberado);
double ValorDesconto(double anterior, double liberado);

// The walk of the list and the detail window over the user's ranges (any order: they are walked
// by PERCENTUAL_MINIMO ascending): the first covering range ends it within authority. When none
// covers, the permission decides; refused says "Usuário não tem permissão de liberação de preço
// de " and, by the last range's kind, the released price as "R$ ##,###,##0.0000" ("V") or the
// percentage in its shortest decimal form followed by "%". A user without ranges is refused with
// "Usuário não tem permissão para liberação de preço." unless permitted.
DecisaoAutoridade AutoridadeLiberacao(double anterior, double liberado,
                                      const std::vector<FaixaLiberacao>& faixas,
                                      const PermissaoForaFaixa& permitido);

// The sheet's walk: the ranges grouped by kind (the smallest minimum and the largest maximum of
// each), walked by that smallest minimum; a covering group passes to the next and only the last
// group decides. Refusal texts as above, by the last group's kind.
DecisaoAutoridade AutoridadeLiberacaoPlanilha(double anterior, double liberado,
                                              const std::vector<FaixaLiberacao>& faixas,
                                              const PermissaoForaFaixa& permitido);

// The release list's ranges grouped by kind as the sheet walks them (exposed for its tests).
std::vector<FaixaLiberacao> AgrupaFaixas(const std::vector<FaixaLiberacao>& faixas);

// ---------------------------------------------------------------------------------------------
// Posting a release row of the list (MainTableBeforePost)

// The table price of a product (price, cost, sale-allowed flag).
struct PrecoTabela {
    double preco = 0;
    double custo = 0;
    int vendaLiberada = 0;
};

// What the steps read for the row as it is posted, read by the caller before the steps.
struct LeituraPostagemLiberacao {
    bool clienteAtivo = true;        // the customer's entity (read when the code is set and not 0)
    bool representanteAtivo = true;  // the agent's entity, likewise
    bool tabelaExiste = false;       // "Número Tabela" found (within the company when decentralised)
    QString tipoPreco;               // the table's TIPO_PRECO
    int variacaoUnidadeVendida = 0;  // NVL(VARIACAO_UNIDADE_VENDIDA, 0) of the table
    std::optional<PrecoTabela> precoTabela; // of the row's table, product, condition and quantity
    bool condicaoAdmissivel = false; // the row's condition for its customer and table
    std::vector<FaixaLiberacao> faixas; // the session user's ranges
    PermissaoForaFaixa permitido;    // the session user's out-of-range permission
};

struct PostagemLiberacao {
    QVariantMap linha;    // the row's values under the dataset's field names (completed by the steps)
    QVariantMap antigo;   // its stored values (empty for a new row)
    bool novo = false;
    QString usuario;      // the session's database user
    const LeituraPostagemLiberacao& leitura;
};

// The posting steps in their order: inactive customer and agent (errors), no product (error,
// focus "DBEdit2"), no released price (error, focus "DBEdit4"), the authority (a refusal as a
// warning), the table, the table price of a new row or of a changed product or table, the
// condition ('UN' clears it; any other kind needs an admissible one), the expected quantity of a
// table by unit variation. The table, condition and quantity checks run for every row, also one
// within authority, so no release is stored that no order could match. An accepted row carries
// LIBERADO_PRECO_FORA_ALCADA (1 only when accepted outside the ranges) and the session's user in
// USUARIO ("Usuário Liberação"), so every stored release says who granted it.
std::optional<frame::Recusa> PostaLiberacao(PostagemLiberacao& p);

// ---------------------------------------------------------------------------------------------
// The release sheet ("Planilha de Liberação")

// What posting a grid row of the sheet decides.
struct DecisaoLinhaPlanilha {
    enum Acao { Descarta, Recusa, Grava, NadaAGravar } acao = Descarta;
    std::optional<frame::Recusa> recusa; // for Recusa
    int foraAlcada = 0;                  // LIBERADO_PRECO_FORA_ALCADA of the written rows
};

// The posting step of a sheet row (its values under the grid's lower-case names; comissao and
// altera_comissao cleared for a released price of 0): an empty product discards the row; a set
// header condition must be admissible; the sheet's grouped authority; a released price of 0
// writes nothing.
DecisaoLinhaPlanilha PostaLinhaPlanilha(QVariantMap& linha, bool condicaoInformada, bool condicaoAdmissivel,
                                        const std::vector<FaixaLiberacao>& faixas, const PermissaoForaFaixa& permitido);

// The "Peso Mínimo" column of the sheet after its grid is loaded: writable when ("Rede" unchecked
// and LIBERAR_PRECO_ACORDO_QTDE_NEG = 1) or the table varies by unit; captioned "Qtde Prevista"
// and shown ",0" for a table by unit variation, "Peso Mínimo" and ",0.000" when "Rede" is
// unchecked and the parameter is 1; else unchanged (empty caption and format).
struct ColunaPesoMinimo {
    bool editavel = false;
    QString titulo;   // empty: unchanged
    QString formato;  // empty: unchanged
};
ColunaPesoMinimo ColunaPesoMinimoPlanilha(bool rede, int liberarPrecoAcordoQtdeNeg, int variacaoUnidadeVendida);
// The check box's own narrower rule: read-only when "Rede" is checked or the parameter is not 1.
bool PesoMinimoEditavelPelaRede(bool rede, int liberarPrecoAcordoQtdeNeg);

} // namespace tulva::orders::prices
