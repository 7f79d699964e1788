// The current account of a receivable title: the save-time check and a typed number resolved.
#include "receivables/ContaCorrenteTitulo.h"

using namespace Qt::StringLiterals;

namespace tulva::receivables {

namespace {

using platform::MessageKind;

bool vazio(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

bool iguais(const QVariant& a, const QVariant& b)
{
    if (vazio(a) || vazio(b)) return vazio(a) == vazio(b);
    return a.toDouble() == b.toDouble();
}

void limpaCorrespondente(ContaTitulo& t)
{
    t.seqContaCorrespondente = QVariant();
    t.bancoCorrespondente = QVariant();
}

} // namespace

void LimpaContaCorrente(ContaTitulo& t)
{
    t.sequencialContaCorrente = QVariant();
    t.numeroConta = QVariant();
    t.nomeContaCorrente = QVariant();
}

std::optional<Recusa> ValidaContaCorrente(platform::Connection& banco, ContaTitulo& t, MemoriaConta& m,
                                          bool utilizaEmpresaLocal)
{
    const QVariant novoBanco = t.codigoBanco;
    const QVariant novaConta = t.sequencialContaCorrente;
    const bool mudou = !iguais(m.oldConta, novaConta) || !iguais(m.oldBanco, novoBanco);
    if (vazio(t.dataBaixa)) {
        if (!vazio(t.numeroConta) && mudou) {
            // Program 4049: the account within the title's bank, its bank's correspondent flag and
            // its correspondent account with that account's bank.
            const platform::Result r = banco.exec(uR"(
                SELECT c.sequencial_conta_corrente, c.nome, c.numero_conta, a.codigo_banco, b.nome AS nome_banco,
                       coalesce(b.banco_correspondente, 0) AS banco_correspondente, c.codigo_empresa,
                       c.seq_conta_correspondente, x.numero_conta AS numero_correspondente, x.nome AS nome_correspondente,
                       xa.codigo_banco AS banco_da_correspondente
                  FROM tulva_fin.conta_corrente c
                  JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
                  JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
                  LEFT JOIN tulva_fin.conta_corrente x ON x.sequencial_conta_corrente = c.seq_conta_correspondente
                  LEFT JOIN tulva_fin.agencia xa ON xa.sequencial_agencia = x.sequencial_agencia
                 WHERE c.sequencial_conta_corrente = :conta AND a.codigo_banco = :banco)"_s,
                                                  {{u"conta"_s, novaConta}, {u"banco"_s, novoBanco}});
            auto recusa = [&](const QString& texto) {
                m.pesquisarConta = true;
                t.sequencialContaCorrente = QVariant();
                t.nomeContaCorrente = QVariant();
                return Recusa{MessageKind::Erro, texto, {}};
            };
            if (r.rowCount() == 0) return recusa(u"Conta corrente inválida ou não pertence ao banco informado!"_s);
            if (utilizaEmpresaLocal && !iguais(t.codigoEmpresaLocal, r.value(0, u"codigo_empresa"_s)))
                return recusa(u"A Conta Corrente informada pertence a outra empresa. Por favor verifique!"_s);
            t.nomeContaCorrente = r.value(0, u"nome"_s);
            const QVariant correspondente = r.value(0, u"seq_conta_correspondente"_s);
            if (r.value(0, u"banco_correspondente"_s).toInt() != 1 || vazio(correspondente)
                || correspondente.toDouble() == 0) {
                t.sequencialContaCorrente = r.value(0, u"sequencial_conta_corrente"_s);
                limpaCorrespondente(t);
            } else {
                // The bank collects through a correspondent: the title goes to the correspondent
                // account, and the user's bank and account are kept as its correspondent.
                t.seqContaCorrespondente = r.value(0, u"sequencial_conta_corrente"_s);
                t.bancoCorrespondente = r.value(0, u"codigo_banco"_s);
                t.numeroContaCorres = r.value(0, u"numero_conta"_s);
                t.nomeBancoCorrespondente = r.value(0, u"nome_banco"_s);
                t.nomeContaCorres = r.value(0, u"nome"_s);
                t.sequencialContaCorrente = correspondente;
                t.codigoBanco = r.value(0, u"banco_da_correspondente"_s);
                t.numeroConta = r.value(0, u"numero_correspondente"_s);
                t.nomeContaCorrente = r.value(0, u"nome_correspondente"_s);
            }
        } else if (!iguais(m.oldConta, novaConta) && !vazio(t.bancoCorrespondente)) {
            // Only an active account is taken.
            const QVariant ativa = banco.scalar(
                u"SELECT ativa FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :conta"_s,
                {{u"conta"_s, novaConta}});
            if (ativa.toString() != u"S") {
                m.pesquisarConta = true;
                t.sequencialContaCorrente = QVariant();
                return Recusa{MessageKind::Advertencia, u"Número da conta inválido! Verifique!"_s, {}};
            }
        }
        if (vazio(t.numeroConta)) {
            t.sequencialContaCorrente = QVariant();
            t.nomeContaCorrente = QVariant();
            t.nomeBancoCorrespondente = QVariant();
            t.nomeContaCorres = QVariant();
            t.seqContaCorrespondente = QVariant();
            t.bancoCorrespondente = QVariant();
            t.numeroContaCorres = QVariant();
        }
    }
    m.oldBanco = t.codigoBanco;
    m.oldConta = t.sequencialContaCorrente;
    return std::nullopt;
}

ContaResolvida ResolveNumeroConta(platform::Connection& banco, const QVariant& codigoBanco, const QString& numero,
                                  const QVariant& codigoEmpresaLocal, bool utilizaEmpresaLocal)
{
    ContaResolvida c;
    if (numero.trimmed().isEmpty()) return c;
    const platform::Result r = banco.exec(uR"(
        SELECT c.sequencial_conta_corrente, c.nome, count(*) OVER () AS quantidade
          FROM tulva_fin.conta_corrente c
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
         WHERE a.codigo_banco = :banco AND c.numero_conta = :numero
           AND (NOT :filtra
                OR c.codigo_empresa = :empresa
                OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f
                                         WHERE f.codigo_empresa_filial = :empresa))
         ORDER BY c.sequencial_conta_corrente
         LIMIT 2)"_s,
                                          {{u"banco"_s, codigoBanco},
                                           {u"numero"_s, numero},
                                           {u"filtra"_s, utilizaEmpresaLocal},
                                           {u"empresa"_s, codigoEmpresaLocal}});
    if (r.rowCount() == 0) return c;
    c.quantidade = r.value(0, u"quantidade"_s).toInt();
    if (c.quantidade == 1) {
        c.sequencialContaCorrente = r.value(0, 0);
        c.nomeContaCorrente = r.value(0, 1);
    } else {
        c.aviso = Recusa{MessageKind::Advertencia,
                         u"Existem várias contas correntes com o número informado..\r"
                         u" Informe a conta corrente desejada na pesquisa a seguir!"_s,
                         {}};
    }
    return c;
}

} // namespace tulva::receivables
