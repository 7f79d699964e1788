// The boleto message of a bank with its tags filled per title.
#include "boleto/MensagemBoleto.h"

#include "platform/Connection.h"
#include "platform/Database.h"

#include <QVariantList>

#include <cstdlib>

namespace tulva::boleto {

namespace {

const QString kNumeroNota = QStringLiteral("<numero nota>");
const QString kNumeroPedido = QStringLiteral("<numero pedido>");
const QString kCodigoCliente = QStringLiteral("<codigo cliente>");
const QString kCodigoAgente = QStringLiteral("<codigo agente>");
const QString kValorAbatimento = QStringLiteral("<valor abatimento>");

bool TemTagDeConsulta(const QString& mensagem)
{
    for (const QString* tag : {&kNumeroNota, &kNumeroPedido, &kCodigoCliente, &kCodigoAgente})
        if (mensagem.contains(*tag)) return true;
    return false;
}

// The tags of every title in one statement: the first note and the first order of each title by
// their keys, and the title's codes.
const QString kSqlTags = QStringLiteral(R"(
WITH titulos AS (SELECT DISTINCT unnest(CAST(:titulos AS numeric[])) AS titulo),
notas AS (
  SELECT DISTINCT ON (r.sequencial_titulo_receber) r.sequencial_titulo_receber AS titulo, ns.nota_saida
    FROM titulos t
    JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.titulo
    JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida
   ORDER BY r.sequencial_titulo_receber, ns.sequencial_nota_saida),
pedidos AS (
  SELECT DISTINCT ON (r.sequencial_titulo_receber) r.sequencial_titulo_receber AS titulo, ped.numero_pedido
    FROM titulos t
    JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.titulo
    JOIN tulva_ven.pedido ped ON ped.sequencial_pedido = r.sequencial_pedido
   ORDER BY r.sequencial_titulo_receber, ped.sequencial_pedido)
SELECT t.titulo::text AS titulo,
       coalesce(n.nota_saida::text, '') AS nota_saida,
       coalesce(p.numero_pedido::text, '') AS numero_pedido,
       coalesce(tr.codigo_cliente::text, '') AS codigo_cliente,
       coalesce(tr.codigo_representante::text, '') AS codigo_representante
  FROM titulos t
  LEFT JOIN notas n ON n.titulo = t.titulo
  LEFT JOIN pedidos p ON p.titulo = t.titulo
  LEFT JOIN tulva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = t.titulo)");

} // namespace

QString FormataValorBoleto(double valor)
{
    const qint64 centavos = qRound64(valor * 100);
    const qint64 absoluto = std::llabs(centavos);
    QString inteiro = QString::number(absoluto / 100);
    for (qsizetype p = inteiro.size() - 3; p > 0; p -= 3) inteiro.insert(p, u'.');
    return (centavos < 0 ? QStringLiteral("-") : QString()) + inteiro + u','
           + QStringLiteral("%1").arg(absoluto % 100, 2, 10, QChar(u'0'));
}

void SubstituiValorAbatimento(QString& texto, double valor, const OpcoesMensagemBoleto& opcoes)
{
    const QString frase = valor > 0 ? QStringLiteral(" Conceder Abatimento de ") + opcoes.moedaAbatimento + FormataValorBoleto(valor)
                                          + QStringLiteral(" sobre o Valor do Título")
                                    : QString();
    while (texto.contains(kValorAbatimento, Qt::CaseSensitive))
        texto.replace(texto.indexOf(kValorAbatimento, 0, Qt::CaseInsensitive), kValorAbatimento.size(), frase);
}

QString PreencheTags(QString mensagem, const TagsTitulo& tags, double valorAbatimento, const OpcoesMensagemBoleto& opcoes)
{
    mensagem.replace(kNumeroNota, tags.numeroNota);
    mensagem.replace(kNumeroPedido, tags.numeroPedido);
    mensagem.replace(kCodigoCliente, tags.codigoCliente);
    mensagem.replace(kCodigoAgente, tags.codigoAgente);
    SubstituiValorAbatimento(mensagem, valorAbatimento, opcoes);
    return mensagem;
}

MensagensBoleto::MensagensBoleto(platform::Connection& banco, int codigoBanco, const std::vector<qint64>& titulos,
                                 OpcoesMensagemBoleto opcoes)
    : opcoes_(std::move(opcoes))
{
    platform::Transaction leitura(banco);
    const platform::Result linha = banco.exec(
        QStringLiteral("SELECT observacao_boleto FROM tulva_fin.banco WHERE codigo_banco = :banco"), {{QStringLiteral("banco"), codigoBanco}});
    if (linha.rowCount() > 0 && !linha.isNull(0, 0)) mensagem_ = linha.value(0, 0).toString();
    if (TemTagDeConsulta(mensagem_) && !titulos.empty()) {
        QVariantList chaves;
        chaves.reserve(qsizetype(titulos.size()));
        for (qint64 t : titulos) chaves << t;
        const platform::Result r = banco.exec(kSqlTags, {{QStringLiteral("titulos"), platform::arrayLiteral(chaves)}});
        tags_.reserve(r.rowCount());
        for (int i = 0; i < r.rowCount(); ++i) {
            const QByteArrayView chave = r.text(i, 0);
            tags_.insert(QString::fromLatin1(chave).toLongLong(),
                         TagsTitulo{r.value(i, 1).toString(), r.value(i, 2).toString(), r.value(i, 3).toString(),
                                    r.value(i, 4).toString()});
        }
    }
    leitura.commit();
}

QString MensagensBoleto::MontaMensagemBoleto(qint64 titulo, double valorAbatimento) const
{
    return PreencheTags(mensagem_, tags_.value(titulo), valorAbatimento, opcoes_);
}

} // namespace tulva::boleto
