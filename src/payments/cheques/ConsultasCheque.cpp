// The cheque prints' readings and the numbers written to the movements.
#include "payments/cheques/ConsultasCheque.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Field.h"
#include "platform/Database.h"

namespace tulva::payments::cheques {

namespace {

QString chaves(const std::vector<qint64>& movimentos)
{
    QVariantList v;
    for (qint64 m : movimentos) v << m;
    return platform::arrayLiteral(v);
}

} // namespace

qint64 ProximoCheque(platform::Connection& banco, qint64 conta)
{
    // DOCUMENTO is text: its greatest value as text would put "99" above "100" and offer a
    // number already used, and a text that is no number would stop the suggestion.
    const QVariant maior = banco.scalar(QStringLiteral(R"(
        SELECT max(CAST(trim(m.documento) AS numeric))
          FROM tulva_fin.movimento_bancario m
         WHERE m.sequencial_conta_corrente = :conta
           AND m.codigo_especie_movimento = 'CHE'
           AND m.documento <> '-'
           AND trim(m.documento) ~ '^[0-9]{1,18}$')"),
                                        {{QStringLiteral("conta"), conta}});
    return maior.isNull() ? 1 : maior.toLongLong() + 1;
}

std::map<qint64, bool> ValorNoExtenso(platform::Connection& banco, const std::vector<qint64>& movimentos)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT m.sequencial_movimento_bancario, coalesce(p.imprimir_valor_extenso, 0) AS imprimir_valor_extenso
          FROM tulva_fin.movimento_bancario m
          LEFT JOIN tulva_fin.parametros p ON p.codigo_empresa = m.codigo_empresa
         WHERE m.sequencial_movimento_bancario = ANY (CAST(:movimentos AS numeric[])))"),
                                          {{QStringLiteral("movimentos"), chaves(movimentos)}});
    std::map<qint64, bool> chave;
    for (int i = 0; i < r.rowCount(); ++i) chave[r.value(i, 0).toLongLong()] = r.value(i, 1).toDouble() != 0;
    return chave;
}

QString CidadeEmpresa(platform::Connection& banco)
{
    return platform::textOf(banco.scalar(QStringLiteral("SELECT cidade FROM tulva_fis.empresa WHERE codigo_empresa = :empresa"),
                              {{QStringLiteral("empresa"), frame::EmpresaAtual(banco)}}));
}

void GravaNumerosCheques(platform::Connection& banco, const std::vector<NumeroCheque>& numeros)
{
    if (numeros.empty()) return;
    QVariantList movimentos, documentos, nominais;
    for (const NumeroCheque& n : numeros) {
        movimentos << n.movimento;
        documentos << QString::number(n.numero);
        nominais << (n.nominal.isEmpty() ? QVariant() : QVariant(n.nominal));
    }
    platform::Transaction t(banco);
    banco.execute(QStringLiteral(R"(
        UPDATE tulva_fin.movimento_bancario m
           SET documento = n.documento, nominal = n.nominal
          FROM unnest(CAST(:movimentos AS numeric[]), CAST(:documentos AS varchar[]), CAST(:nominais AS varchar[]))
               AS n(movimento, documento, nominal)
         WHERE m.sequencial_movimento_bancario = n.movimento)"),
                  {{QStringLiteral("movimentos"), platform::arrayLiteral(movimentos)},
                   {QStringLiteral("documentos"), platform::arrayLiteral(documentos)},
                   {QStringLiteral("nominais"), platform::arrayLiteral(nominais)}});
    t.commit();
}

std::map<qint64, std::vector<TituloVerso>> TitulosDosCheques(platform::Connection& banco, const std::vector<qint64>& movimentos)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT p.sequencial_movimento_bancario, trim(t.numero_titulo) AS numero_titulo,
               trim(t.numero_titulo_banco) AS numero_titulo_banco, trim(e.codigo_especie) AS codigo_especie
          FROM tulva_fin.pagamento_titulo p
          JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
          JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
         WHERE p.sequencial_movimento_bancario = ANY (CAST(:movimentos AS numeric[]))
         ORDER BY p.sequencial_movimento_bancario, p.sequencial_pagamento_titulo)"),
                                          {{QStringLiteral("movimentos"), chaves(movimentos)}});
    std::map<qint64, std::vector<TituloVerso>> titulos;
    for (int i = 0; i < r.rowCount(); ++i)
        titulos[r.value(i, 0).toLongLong()].push_back(
            {platform::textOf(r.value(i, QStringLiteral("codigo_especie"))), platform::textOf(r.value(i, QStringLiteral("numero_titulo"))),
             platform::textOf(r.value(i, QStringLiteral("numero_titulo_banco")))});
    return titulos;
}

std::map<qint64, CopiaCheque> CopiasDosCheques(platform::Connection& banco, const std::vector<qint64>& movimentos, int codigoBanco)
{
    // The two parts are one union without repeated rows, as the copy has always listed them.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT m.sequencial_movimento_bancario, rpad(coalesce(t.numero_titulo, ''), 10) AS numero_titulo,
               rpad(coalesce(tulva_fin.descricao_titulo(t.sequencial_titulo_pagar), ''), 40) AS razao_social,
               p.valor_liquido, b.nome AS nome_banco, e.codigo_especie, m.data, m.nominal, m.documento
          FROM tulva_fin.movimento_bancario m
          JOIN tulva_fin.pagamento_titulo p ON p.sequencial_movimento_bancario = m.sequencial_movimento_bancario
          JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
          JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
          JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = m.sequencial_conta_corrente
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
          JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
         WHERE m.sequencial_movimento_bancario = ANY (CAST(:movimentos AS numeric[]))
        UNION
        SELECT m.sequencial_movimento_bancario, ' -        ', rpad(coalesce(g.descricao, ''), 38), m.valor,
               (SELECT b.nome FROM tulva_fin.banco b WHERE b.codigo_banco = :banco), '-', m.data, m.nominal, m.documento
          FROM tulva_fin.movimento_bancario m
          JOIN tulva_ger.empenho g ON g.codigo_empenho = m.codigo_empenho
         WHERE m.sequencial_movimento_bancario = ANY (CAST(:movimentos AS numeric[]))
           AND m.codigo_especie_movimento = 'CHE'
           AND NOT EXISTS (SELECT 1 FROM tulva_fin.pagamento_titulo p
                            WHERE p.sequencial_movimento_bancario = m.sequencial_movimento_bancario)
         ORDER BY 1, 9, 2, 3, 4)"),
                                          {{QStringLiteral("movimentos"), chaves(movimentos)}, {QStringLiteral("banco"), codigoBanco}});
    std::map<qint64, CopiaCheque> copias;
    for (int i = 0; i < r.rowCount(); ++i) {
        const qint64 movimento = r.value(i, 0).toLongLong();
        const bool nova = !copias.count(movimento);
        CopiaCheque& c = copias[movimento];
        if (nova) {
            c.nomeBanco = platform::textOf(r.value(i, QStringLiteral("nome_banco")));
            c.data = r.value(i, QStringLiteral("data")).toDate();
            c.documento = platform::textOf(r.value(i, QStringLiteral("documento")));
            c.nominal = platform::textOf(r.value(i, QStringLiteral("nominal")));
        }
        c.linhas.push_back({platform::textOf(r.value(i, QStringLiteral("codigo_especie"))), platform::textOf(r.value(i, QStringLiteral("numero_titulo"))),
                            platform::textOf(r.value(i, QStringLiteral("razao_social"))), r.value(i, QStringLiteral("valor_liquido")).toDouble()});
    }
    return copias;
}

} // namespace tulva::payments::cheques
