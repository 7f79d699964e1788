// The titles list's update statements, as a table of the title's columns and how each is written.
#include "receivables/AtualizacaoTitulos.h"

#include "platform/Query.h"

#include <QStringList>

namespace tulva::receivables {

namespace {

enum class Escrita {
    Numero,   // as it stands
    Zero,     // Null written as 0
    Dia,      // a date cut to the day
    Momento,  // a date and time as it stands
    Texto,
};

struct Coluna {
    const char* nome;
    Escrita escrita;
    bool soNaInclusao = false; // the update statement leaves it alone
};

// The settlement columns (DATA_BAIXA, VALOR_RECEBIDO, CODIGO_TIPO_BAIXA, USUARIO_BAIXA) are the
// settlement rule's: a change never writes them back from the row read when the list opened, or
// a title settled meanwhile by a bank return or another session would lose its receipt.

// The columns of the title the list writes, with how each one's value is written.
const Coluna kColunas[] = {
    {"SEQUENCIAL_COBRANCA", Escrita::Numero},
    {"SEQUENCIAL_NOTA_SAIDA", Escrita::Numero},
    {"SEQUENCIAL_TRANSPORTADORA", Escrita::Numero},
    {"CODIGO_EMPENHO", Escrita::Numero},
    {"CODIGO_CLIENTE", Escrita::Numero},
    {"SEQUENCIAL_ESPECIE_TITULO", Escrita::Numero},
    {"CODIGO_TIPO_BAIXA", Escrita::Numero, true},
    {"CODIGO_REPRESENTANTE", Escrita::Numero},
    {"CODIGO_EMPRESA", Escrita::Numero},
    {"SEQUENCIAL_TITULO_ANTERIOR", Escrita::Numero},
    {"SEQUENCIAL_BORDERO", Escrita::Numero},
    {"DATA_EMISSAO", Escrita::Dia},
    {"DATA_VENCIMENTO_ORIGINAL", Escrita::Dia},
    {"DATA_VENCIMENTO", Escrita::Dia},
    {"VALOR", Escrita::Zero},
    {"NUMERO_TITULO", Escrita::Texto},
    {"MULTA", Escrita::Zero},
    {"MORA_DIARIA", Escrita::Zero},
    {"DESCONTO", Escrita::Zero},
    {"DATA_DESCONTO", Escrita::Dia},
    {"DATA_BAIXA", Escrita::Momento, true},
    {"VALOR_RECEBIDO", Escrita::Zero, true},
    {"ORIGEM", Escrita::Texto},
    {"JUSTIFICATIVA", Escrita::Texto},
    {"USUARIO_BAIXA", Escrita::Texto, true},
    {"COMISSAO", Escrita::Zero},
    {"TERMO_RESPONSABILIDADE", Escrita::Zero},
    {"USUARIO_REABERTURA", Escrita::Numero},
    {"DATA_REABERTURA", Escrita::Momento},
    {"DATA_COMISSAO", Escrita::Momento},
    {"ABATIMENTO", Escrita::Zero, true},
    {"DESPESAS", Escrita::Zero},
    {"NUMERO_COBRANCA", Escrita::Zero},
    {"NUMERO_RECNO_DATAFLEX", Escrita::Numero},
    {"CODIGO_REPRESENTANTE_BAIXA", Escrita::Numero},
    {"SEQUENCIAL_AD", Escrita::Numero},
    {"CODIGO_INDICE", Escrita::Numero},
    {"CODIGO_BANCO", Escrita::Numero},
    {"DATA_LUCRO_PERDA", Escrita::Dia},
    {"CODIGO_INDICE_LUCRO_PERDA", Escrita::Numero},
    {"VALOR_LUCRO_PERDA", Escrita::Zero},
    {"ID_CONTRATO", Escrita::Numero, true},
    {"ID_ESPECIE_COBRANCA", Escrita::Numero},
    {"CODIGO_EMPRESA_LOCAL", Escrita::Numero},
    {"OBSERVACAO", Escrita::Texto},
    {"CODIGO_CLIENTE_EMITENTE", Escrita::Numero},
    {"CODIGO_OBJETO_CUSTO", Escrita::Numero},
    {"SEQUENCIAL_CONTA_CORRENTE", Escrita::Numero},
    {"SEQ_CONTA_CORRESPONDENTE", Escrita::Numero},
    {"BANCO_CORRESPONDENTE", Escrita::Numero},
    {"DATA_FECHAMENTO_CAMBIO", Escrita::Momento},
    {"VALOR_FECHAMENTO_CAMBIO", Escrita::Zero},
    {"SEQUENCIAL_ROMANEIO", Escrita::Numero, true},
};

// The value written for a column: its parameter, typed, with the column's conversion.
QString Valor(const Coluna& c)
{
    const QString p = QStringLiteral(":") + QString::fromLatin1(c.nome);
    switch (c.escrita) {
    case Escrita::Numero: return QStringLiteral("CAST(%1 AS numeric)").arg(p);
    case Escrita::Zero: return QStringLiteral("coalesce(CAST(%1 AS numeric), 0)").arg(p);
    case Escrita::Dia: return QStringLiteral("date_trunc('day', CAST(%1 AS timestamp))").arg(p);
    case Escrita::Momento: return QStringLiteral("CAST(%1 AS timestamp)").arg(p);
    case Escrita::Texto: return QStringLiteral("CAST(%1 AS varchar)").arg(p);
    }
    return p;
}

} // namespace

void DefineAtualizacaoTitulos(platform::UpdateSql& atualizacao)
{
    // The statements are made once from the fixed table above; no value ever enters their text.
    QStringList colunas{QStringLiteral("SEQUENCIAL_TITULO_RECEBER")}, valores{QStringLiteral("CAST(:CHAVE AS numeric)")};
    QStringList alteracoes;
    for (const Coluna& c : kColunas) {
        colunas << QString::fromLatin1(c.nome);
        valores << Valor(c);
        if (!c.soNaInclusao) alteracoes << QStringLiteral("%1 = %2").arg(QString::fromLatin1(c.nome), Valor(c));
    }
    colunas << QStringLiteral("MANUAL");
    valores << QStringLiteral("CASE WHEN CAST(:ORIGEM AS varchar) = 'D' THEN 1 ELSE 0 END");
    atualizacao.insertSql = QStringLiteral("INSERT /*PRG# 4049*/ INTO tulva_fin.titulo_receber (%1)\nVALUES (%2)")
                                .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    atualizacao.modifySql = QStringLiteral("UPDATE /*PRG# 4049*/ tulva_fin.titulo_receber\n   SET %1\n WHERE sequencial_titulo_receber = :OLD_CHAVE")
                                .arg(alteracoes.join(QStringLiteral(",\n       ")));
    atualizacao.deleteSql =
        QStringLiteral("DELETE /*PRG# 4049*/ FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :OLD_CHAVE");
}

} // namespace tulva::receivables
