#pragma once

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "frame/Recusa.h"

#include <QDateTime>
#include <QMessageBox>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::list {

// A note of a complement chain (TRetornoNFOrigem): company, key, partner code (the customer's for
// a return category), the category's DEVOLUCAO, number and series, the note it complements.
struct RetornoNFOrigem {
    double codigo_empresa = 0;
    double sequencial_nota_entrada = 0;
    double cod_cli_for = 0;
    int devolucao = 0;
    double Nota_Entrada = 0;
    QString Serie;
    double Nota_Complemento = 0;
    QString Serie_Complemento;
};

// The chain's first note: from the given note, the note of its company whose number and series
// are its complement's (and whose partner is its partner), and so on while one is found. A note
// met twice (a cycle of complements) or a chain longer than kProfundidadeNFOrigem ends the walk
// with the refusal naming the notes walked; otherwise the last note reached (the given one when it
// complements nothing that exists).
constexpr int kProfundidadeNFOrigem = 100;
struct OrigemNF {
    RetornoNFOrigem nota;
    std::optional<frame::Recusa> recusa;
};
using BuscaComplemento = std::function<std::optional<RetornoNFOrigem>(const RetornoNFOrigem&)>;
OrigemNF BuscaNFOrigem(const RetornoNFOrigem& nota, const BuscaComplemento& busca);
// The lookup over Q_BuscaNFOrigem's statement.
BuscaComplemento BuscaComplementoNoBanco(platform::Connection& banco);

using EstadoDetalheGravacao = entry_notes::EstadoDetalheGravacao;

// What the steps' queries read, read once before the table runs (LeLeiturasGravacao).
struct LeiturasGravacao {
    bool inserindo = false;
    QVariant situacaoAnterior; // the stored SITUACAO (Null while inserting)
    // the category
    bool categoriaExiste = false;
    int devolucao = 0, exigeOrdemCompraAnimais = 0, ativa = 0, imprimeNota = 0, notaComplemento = 0;
    int solicitaNumeroRecepcao = 0, validarEmissaoOrdemCompra = 0, possuiRecepcaoFisica = 0;
    QString atualizaEstoqueEntrada;
    bool categoriaPermitida = false; // active, and open to every user or listed for this one
    int duplicatas = 0;              // step 5
    // step 6, per partner: Null code or no name: not read; nullopt: no entity (counts as inactive)
    struct Entidade {
        bool lida = false;
        std::optional<bool> ativa;
    };
    Entidade fornecedor, cliente, transportadora, funcionario;
    bool fornecedorAtivoExiste = false; // step 8a
    QVariant formaCalculoDifal;
    bool modeloEletronico = false;      // ELETRONICO of the note's model
    std::optional<int> codigoOrgaoSefaz; // nullopt: no such state; 0: none given
    bool estadoExiste = false;
    QString cnpjParticipante, cnpjEmpresa; // step 9
    bool ordemEmitidaDepois = false;       // step 12
    OrigemNF origem;                       // step 14a
    bool recepcaoExiste = false;           // step 14b (flow "EN", not a return category)
    bool objetoCustoPermitido = true, empenhoValido = true; // step 16
    int possuiCentroCusto = 1, possuiObjetoCusto = 0;
    // step 16a: the account's single cost object (a cost centre and exactly one object), which
    // fills the note's object and its description; Null when the account fixes none
    QVariant objetoCustoUnico, descricaoObjetoCustoUnico;
    bool origemComplementoExiste = true; // step 17
    QString situacaoNfe = QStringLiteral("D"); // step 19
    int codigoPaisEmpresa = 0;               // step 23
    QVariant idTimbrado, validadeTimbrado;   // step 23: the earliest stamp, Null when none
    QVariant idRecepcaoFisica, dataRecepcaoFisica; // step 26
    bool utilizaNfeProducao = false;               // step 18: utiliza_nfe 1, tipo_ambiente 1
};

// The outcome of the table: the first refusal, or the values the steps completed, the warnings an
// import goes on after, and what the save's unit takes (the numbering lock, the number's type).
struct ResultadoGravacao {
    std::optional<frame::Recusa> recusa;
    QVariantMap completa;
    std::vector<frame::Recusa> avisos;
    bool travaNumeracao = false;
    QString tipoNumero; // "NE", "NEP", "DS"; empty: the typed number stays
};

// A question a step asks (Yes/No); true for Yes.
using Pergunta = std::function<bool(const QString& texto, QMessageBox::Icon tipo)>;

// The 27 save checks of Q_Nota_EntradaBeforePost in their order, over the row (column names in
// upper case), the detail's state and the reads; each step refuses with its message, kind, page
// and control, or completes the row. No database: the reads come in.
struct PassoGravacao {
    const char* nome;
    std::function<void(const QVariantMap& linha, const EstadoDetalheGravacao& detalhe, const LeiturasGravacao& l,
                       ResultadoGravacao& r, const Pergunta& pergunta)>
        passo;
};
const std::vector<PassoGravacao>& PassosGravacao();
ResultadoGravacao ChecaGravacao(const QVariantMap& linha, const EstadoDetalheGravacao& detalhe, const LeiturasGravacao& l,
                                const Pergunta& pergunta);

// The reads of the steps for the row, every value bound.
LeiturasGravacao LeLeiturasGravacao(platform::Connection& banco, const QVariantMap& linha, const EstadoDetalheGravacao& detalhe,
                                    bool inserindo, double empresaFiltro, const QString& fluxoEntrada, int utilizaNfe,
                                    int tipoAmbiente);

// An imported note being inserted whose key another note of the company holds: under a
// transaction-scoped advisory lock on company and key (held until the save's unit ends, so two
// imports of one document store it once), the refusal; none otherwise.
std::optional<frame::Recusa> RecusaImportacaoDuplicada(platform::Connection& banco, const QVariantMap& linha, bool inserindo);

} // namespace tulva::entry_notes::list
