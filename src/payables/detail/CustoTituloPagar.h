#pragma once

#include "frame/Recusa.h"
#include "payables/detail/RegrasCustoPagar.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::payables::detail {

// The cost split of a payable ("Distribuição Financeira"): the checks before a cost row is
// written as one ordered table over the row and the facts read once, the permission of an action,
// and the two generations (from the entry note, from an apportionment table), each inside the
// caller's unit.

// The row being posted, with what it had when read.
struct LinhaCusto {
    bool inserindo = false;
    QVariant empenho, objeto;
    QVariant empenhoGravado, objetoGravado;
};
// The title's columns the checks read.
struct TituloCusto {
    QVariant chave, empresa, empresaLocal, fornecedor, notaEntrada;
    QString numero, origem;
    QDate emissao, vencimento;
};

// The ledger account of a commitment in the unified chart (Q_ContaContabil): the account among
// the company's or its head company's whose CONTA is the commitment's code.
struct ContaContabil {
    bool existe = false;
    int possuiCentroCusto = 0;
    int possuiObjetoCusto = 0;  // cost objects configured for the account
    QVariant objetoUnico;       // the only one, when there is exactly one
    QString descricaoObjetoUnico;
    QVariant codigoContaContabil;
};
ContaContabil LeContaContabil(platform::Connection& banco, const QVariant& empenho, const QVariant& empresa);

// What verifica_conta_contabil does to the row's object: the account's only object filled and
// locked (a cost centre and exactly one object), opened (a cost centre), or cleared and locked
// (no cost centre, or no account).
enum class ObjetoConta { Preenche, Abre, Limpa };
ObjetoConta EfeitoConta(const ContaContabil& conta);

// The facts of one row, read in one statement.
struct FatosCusto {
    bool unificado = false;
    bool metodoC = false;
    ContaContabil conta;
    bool empenhoDoUsuario = false;  // one of the user's (active, unified) objects reaches the commitment
    bool objetoDoUsuario = false;   // the row's object is the user's and reaches the commitment
    bool empenhoDoObjeto = false;   // the commitment is linked to the row's object (0 when none)
    bool objetoAtivoNaConta = false; // unified: the row's object active and configured for the account
    bool contaValida = false;       // unified: active financial commitment of a "D"/"I" group, leaf account of the company
    QString tipoGrupo;              // the commitment's group's TIPO
    int minimoDias = 0;             // the minimum term (the commitment's parameter over the local company's)
    int diasPrazo = 0;              // emission to due date
    bool liberado = false;          // LiberacaoVencimentoPagar
    bool notaDona = false;          // the entry note owns the split (Data_Sistema_Custo_NE)
};
FatosCusto LeFatosCusto(platform::Connection& banco, const LinhaCusto& linha, const TituloCusto& titulo, bool unificado);

// The checks before a cost row is posted, in their order; each a name and its rule.
struct ChecagemCusto {
    const char* nome;
    std::optional<frame::Recusa> (*regra)(const LinhaCusto&, const FatosCusto&);
};
const std::vector<ChecagemCusto>& ChecagensCusto();
// The first refusal of the table, or none.
std::optional<frame::Recusa> ChecaLinhaCusto(const LinhaCusto& linha, const FatosCusto& fatos);

// The refusal of deleting a row of a split the entry note owns, or none.
std::optional<frame::Recusa> ChecaExclusaoCusto(platform::Connection& banco, const TituloCusto& titulo);

// The permission's facts of the user and the title, read once (VerificaPermissaoDistribuicao).
FatosPermissao LeFatosPermissao(platform::Connection& banco, const QString& situacaoAprovacao, const QString& origem);

// Whether the split is to be generated from the entry note: the title has a note, the split is
// empty or the value changed, Data_Sistema_Custo_NE is set and not after the emission date.
bool GeraDaNota(platform::Connection& banco, const QVariant& notaEntrada, bool semLinhas, bool valorAlterado,
                const QDate& emissao);
// The split generated from the entry note (the package GERA_CUSTO_TITULO_PAGAR) and the table's
// items (INCLUIR_CUSTO_TITULO_PAGAR): statements of the caller's unit, nothing committed here.
void GeraCustoDaNota(platform::Connection& banco, const QVariant& notaEntrada, const QVariant& chave, const QDate& vencimento);
void IncluiTabelaRateio(platform::Connection& banco, double tabela, const QVariant& chave);

} // namespace tulva::payables::detail
