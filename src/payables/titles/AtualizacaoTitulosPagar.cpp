// The payables list's update statements, as a table of the title's columns and how each is written.
#include "payables/titles/AtualizacaoTitulosPagar.h"

#include "platform/Query.h"

#include <QStringList>

namespace tulva::payables::titles {

namespace {

// The kind settles two things about a written value: the type its parameter is cast to and what a
// Null becomes. Numero, Dia, Momento and Texto let a Null through, Zero and Ponto replace it in
// both statements, and the two ZeroNa kinds replace it only in the statement they name.
enum class Escrita { Numero, Zero, ZeroNaInclusao, ZeroNaAlteracao, Dia, Momento, Texto, Ponto };

struct Coluna {
    // Serves both as the column's name and, after a colon, as the parameter's name, so the two
    // cannot differ.
    const char* nome;
    Escrita escrita;
    // True keeps the column out of the SET list: the value given at the insert stays through later
    // changes, and the update has no parameter for it.
    bool soNaInclusao = false;
};

// The order here is the order of the insert's lists. A column absent from the table is written by
// neither statement: DATA_BAIXA, SITUACAO_APROVACAO and CODIGO_CLIENTE, which the list reads, are
// not touched by a save from it.
const Coluna kColunas[] = {
    {"SEQUENCIAL_TITULO_PAGAR", Escrita::Numero, true},
    {"CODIGO_EMPENHO", Escrita::Numero},
    {"CODIGO_FORNECEDOR", Escrita::Numero},
    {"DATA_EMISSAO", Escrita::Dia},
    {"DATA_VENCIMENTO_ORIGINAL", Escrita::Dia},
    {"DATA_VENCIMENTO", Escrita::Dia},
    {"VALOR", Escrita::Numero},
    {"NUMERO_TITULO", Escrita::Texto},
    {"MULTA", Escrita::Zero},
    {"MORA_DIARIA", Escrita::Zero},
    {"DESCONTO", Escrita::Numero},
    {"DATA_DESCONTO", Escrita::Dia},
    {"SEQUENCIAL_ESPECIE_TITULO", Escrita::Numero},
    {"ORIGEM", Escrita::Texto},
    {"ABATIMENTO", Escrita::Zero},
    {"DESPESAS", Escrita::Zero},
    {"CODIGO_EMPRESA", Escrita::Numero},
    {"CODIGO_INDICE", Escrita::Numero},
    {"NUMERO_TITULO_BANCO", Escrita::Ponto},
    {"CODIGO_OBJETO_CUSTO", Escrita::Numero},
    {"CODIGO_BANCO", Escrita::Numero},
    {"DESCONTO_DIARIO", Escrita::Zero},
    {"JUROS_MULTA", Escrita::Zero},
    {"JUROS_MORA", Escrita::Zero},
    {"CODIGO_USUARIO", Escrita::Numero, true},
    {"ID_CONTRATO", Escrita::Numero},
    {"VALOR_JUROS", Escrita::Zero},
    {"OBSERVACAO", Escrita::Texto},
    {"USUARIO_CRIACAO", Escrita::Texto},
    {"CODIGO_EMPRESA_LOCAL", Escrita::Numero},
    {"MODALIDADE_PAGAMENTO", Escrita::Texto},
    {"CAMPO_LIVRE", Escrita::Texto},
    {"CODIGO_BANCO_FORNECEDOR", Escrita::Numero},
    {"CODIGO_AGENCIA_FORNECEDOR", Escrita::Texto},
    {"DIGITO_AGENCIA_FORNECEDOR", Escrita::Texto},
    {"CONTA_CORRENTE_FORNECEDOR", Escrita::Texto},
    {"DIGITO_CONTA_FORNECEDOR", Escrita::Texto},
    {"TIPO_DOCUMENTO", Escrita::Texto},
    {"FINALIDADE_DOC", Escrita::Texto},
    {"TIPO_CONTA", Escrita::Texto},
    {"INSTRUCAO", Escrita::Texto},
    {"CARTEIRA", Escrita::Texto},
    {"FATOR_VENCIMENTO", Escrita::Texto},
    {"DIGITO_CODIGO_BARRA", Escrita::Texto},
    {"NOSSO_NUMERO", Escrita::Texto},
    {"RAZAO_SOCIAL_FAVORECIDO", Escrita::Texto},
    {"TIPO_PESSOA_FAVORECIDO", Escrita::Texto},
    {"CNPJ_CPF_FAVORECIDO", Escrita::Texto},
    {"VALOR_DOCUMENTO", Escrita::ZeroNaInclusao},
    {"VALOR_CARTEIRA", Escrita::Numero},
    {"DOCUMENTO", Escrita::Texto},
    {"TAXA_BOLETO", Escrita::Numero},
    {"TIPO_DESCONTO", Escrita::Texto},
    {"SEQUENCIAL_NOTA_ENTRADA", Escrita::Numero, true},
    {"DATA_FECHAMENTO_CAMBIO", Escrita::Momento},
    {"VALOR_FECHAMENTO_CAMBIO", Escrita::ZeroNaAlteracao},
    {"COMPRA_GADO_APROVADA", Escrita::Numero},
    {"ID_BOLETIM_OCORRENCIA_DEV", Escrita::Numero},
    {"ID_BOLETIM_OCORRENCIA_GNRE", Escrita::Numero},
    {"SEQUENCIAL_TRIBUTACAO_ENTRADA", Escrita::Numero},
    {"CODIGO_FAVORECIDO", Escrita::Numero},
    {"ID_CTE_VIAGEM", Escrita::Numero},
    {"ID_ADIANTAMENTO_FORNECEDOR", Escrita::Numero, true},
    {"SEQUENCIAL_ROMANEIO", Escrita::Numero, true},
    {"OBSERVACAO_PAGFOR", Escrita::Texto},
    {"ID_CONTA_CORRENTE_ENTIDADE", Escrita::Numero},
    {"ID_CONTRATO_CAMBIO", Escrita::Numero},
};

// Builds the SQL expression for one column; inclusao matters only to the two ZeroNa kinds. For
// VALOR_FECHAMENTO_CAMBIO the insert gets CAST(:VALOR_FECHAMENTO_CAMBIO AS numeric) and the update
// the same cast inside coalesce(..., 0). The cast fixes the parameter's type even when the bound
// value is Null.
QString Valor(const Coluna& c, bool inclusao)
{
    const QString p = QStringLiteral(":") + QString::fromLatin1(c.nome);
    switch (c.escrita) {
    case Escrita::Numero: return QStringLiteral("CAST(%1 AS numeric)").arg(p);
    case Escrita::Zero: return QStringLiteral("coalesce(CAST(%1 AS numeric), 0)").arg(p);
    case Escrita::ZeroNaInclusao:
        return inclusao ? QStringLiteral("coalesce(CAST(%1 AS numeric), 0)").arg(p) : QStringLiteral("CAST(%1 AS numeric)").arg(p);
    case Escrita::ZeroNaAlteracao:
        return inclusao ? QStringLiteral("CAST(%1 AS numeric)").arg(p) : QStringLiteral("coalesce(CAST(%1 AS numeric), 0)").arg(p);
    // A value of 14:30 becomes 00:00 of the same day; a Null stays Null.
    case Escrita::Dia: return QStringLiteral("date_trunc('day', CAST(%1 AS timestamp))").arg(p);
    case Escrita::Momento: return QStringLiteral("CAST(%1 AS timestamp)").arg(p);
    case Escrita::Texto: return QStringLiteral("CAST(%1 AS varchar)").arg(p);
    case Escrita::Ponto: return QStringLiteral("coalesce(CAST(%1 AS varchar), '.')").arg(p);
    }
    // Each kind above returns by itself. A kind added without a case would end here and be written
    // as the bare parameter, with no cast.
    return p;
}

} // namespace

void DefineAtualizacaoTitulosPagar(platform::UpdateSql& atualizacao)
{
    QStringList colunas, valores, alteracoes;
    for (const Coluna& c : kColunas) {
        colunas << QString::fromLatin1(c.nome);
        valores << Valor(c, true);
        // Gives, for instance, "DESCONTO = CAST(:DESCONTO AS numeric)". The expression is built
        // again with inclusao false, since the insert's text can differ from the update's.
        if (!c.soNaInclusao) alteracoes << QStringLiteral("%1 = %2").arg(QString::fromLatin1(c.nome), Valor(c, false));
    }
    // Both lists grow by one entry in each turn of the loop, so the nth value belongs to the nth
    // column.
    atualizacao.insertSql = QStringLiteral("INSERT /*PRG #4043*/ INTO tulva_fin.titulo_pagar (%1)\nVALUES (%2)")
                                .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    // Every column in the SET list is written on each save, changed or not, so the row has to
    // bring a value or a Null for all of them.
    atualizacao.modifySql =
        QStringLiteral("UPDATE /*PRG #4043*/ tulva_fin.titulo_pagar\n   SET %1\n WHERE sequencial_titulo_pagar = :OLD_SEQUENCIAL_TITULO_PAGAR")
            .arg(alteracoes.join(QStringLiteral(",\n       ")));
    atualizacao.deleteSql = QStringLiteral(
        "DELETE /*PRG #4043*/ FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :OLD_SEQUENCIAL_TITULO_PAGAR");
}

} // namespace tulva::payables::titles
