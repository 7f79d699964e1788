// The save checks of a receivable title and the look-ups they share with the detail's fields.
#include "receivables/RegrasGravacaoTitulo.h"

#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "platform/Database.h"

using namespace Qt::StringLiterals;

namespace tulva::receivables {

namespace {

using platform::MessageKind;

bool vazio(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

QString dinheiro(double v)
{
    return QString::number(frame::ArredondaDecimais(2, v), 'f', 2);
}

} // namespace

int DiasEmissaoTituloAvulso(platform::Connection& banco)
{
    const QVariant dias = banco.scalar(uR"(
        SELECT p.valor_n FROM tulva_fis.parametro_contabil p WHERE p.nome = 'p$dias_emissao_titulo_avulso')"_s);
    return dias.isNull() ? 0 : dias.toInt();
}

bool habilitarDataEmissao(bool inserindo, const QString& origem, int dias)
{
    return inserindo && origem.startsWith(u'D') && dias > 0;
}

std::optional<Recusa> ChecaDataEmissao(const QDate& emissao, const QDate& hoje, int dias)
{
    const QDate primeira = hoje.addDays(-dias);
    if (emissao.isValid() && emissao >= primeira && emissao <= hoje) return std::nullopt;
    return Recusa{MessageKind::Advertencia,
                  u"Data de Emissão não permitida!\r Informe uma data entre "_s + primeira.toString(u"dd/MM/yyyy"_s)
                      + u" e "_s + hoje.toString(u"dd/MM/yyyy"_s),
                  u"Atenção"_s};
}

std::optional<Recusa> ChecaEspecieTitulo(const QVariant& sequencialEspecieTitulo)
{
    if (!vazio(sequencialEspecieTitulo)) return std::nullopt;
    return Recusa{MessageKind::Erro, u"Espécie inexistente !"_s, {}};
}

std::optional<Recusa> ChecaOrigemFaturamento(bool inserindo, const QString& origem, bool geracaoNotaCriada)
{
    if (inserindo && !geracaoNotaCriada && origem == u"F")
        return Recusa{MessageKind::Informacao, u"Não é possível incluir títulos com a Origem Faturamento!"_s, {}};
    return std::nullopt;
}

std::optional<Recusa> ChecaGrupoEmpenho(platform::Connection& banco, const QVariant& codigoEmpenho, bool planoUnificado)
{
    const QVariant tipo = banco.scalar(uR"(
        SELECT g.tipo FROM tulva_ger.empenho e JOIN tulva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
         WHERE e.codigo_empenho = :empenho)"_s,
                                       {{u"empenho"_s, codigoEmpenho}});
    const QString t = tipo.toString();
    if (t == u"R" || t == u"I") return std::nullopt;
    return Recusa{MessageKind::Erro,
                  planoUnificado
                      ? u"A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"_s
                      : u"O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"_s,
                  {}};
}

std::optional<Recusa> ChecaObjetoCustoObrigatorio(const DadosContabeis& d)
{
    if (d.inserindo && d.objetoCustoObrigatorio && vazio(d.codigoObjetoCusto))
        return Recusa{MessageKind::Padrao, u"Objeto de Custo Obrigatório"_s, {}};
    return std::nullopt;
}

std::optional<Recusa> ChecaPlanoUnificado(platform::Connection& banco, const DadosContabeis& d, bool& limpaObjetoCusto)
{
    limpaObjetoCusto = false;
    const ContaContabil conta = VerificaContaContabil(banco, d.codigoEmpenho, d.codigoEmpresa);
    QVariant objeto = d.codigoObjetoCusto;
    if (conta.possuiObjetoCusto > 0) {
        if (auto r = ChecaObjetoCustoObrigatorio(d)) return r;
        const bool permitido =
            !vazio(objeto)
            && banco.scalar(uR"(
                SELECT count(*) FROM tulva_ger.objeto_custo o
                  JOIN tulva_fis.conta_contabil_objeto_custo l ON l.codigo_objeto_custo = o.codigo_objeto_custo
                 WHERE o.codigo_objeto_custo = :objeto AND o.ativo = 1 AND l.codigo_conta_contabil = :conta)"_s,
                            {{u"objeto"_s, objeto}, {u"conta"_s, conta.codigoContaContabil}})
                       .toInt() > 0;
        if (!permitido)
            return Recusa{MessageKind::Erro,
                          u"Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "_s, {}};
    }
    if (conta.possuiCentroCusto == 0) limpaObjetoCusto = true;
    if (!vazio(d.codigoEmpenho)) {
        const bool valida = banco.scalar(uR"(
            SELECT count(*) FROM tulva_ger.empenho e
              JOIN tulva_fis.conta_contabil cc ON cc.conta = e.codigo_empenho::text
             WHERE e.codigo_empenho = :empenho AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1
               AND (cc.codigo_empresa = :empresa
                    OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f
                                              WHERE f.codigo_empresa_filial = :empresa))
               AND tulva_fis_pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)"_s,
                                         {{u"empenho"_s, d.codigoEmpenho}, {u"empresa"_s, d.codigoEmpresa}})
                                .toInt() > 0;
        if (!valida)
            return Recusa{MessageKind::Erro,
                          u"Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                          u"É necessário configurá-la no cadastro de Plano de Contas! "_s,
                          {}};
    }
    return std::nullopt;
}

std::optional<Recusa> ChecaAdiantamento(platform::Connection& banco, const QVariant& chaveTitulo, double& idAdiantamento,
                                        double valor)
{
    const QVariant doTitulo = banco.scalar(uR"(
        SELECT min(r.id_adiantamento_fornecedor) FROM tulva_fin.adiantamento_resarcimento r
         WHERE r.sequencial_titulo_receber = :titulo)"_s,
                                           {{u"titulo"_s, chaveTitulo}});
    if (!doTitulo.isNull()) idAdiantamento = doTitulo.toDouble();
    if (idAdiantamento == 0) return std::nullopt;
    // One query: the payable's paid amount, the other reimbursement titles, the advance.
    const platform::Result r = banco.exec(uR"(
        SELECT round(coalesce((SELECT sum(v.valor_pago) FROM tulva_mat.vencimentos_nota v
                                WHERE v.sequencial_titulo_pagar = a.sequencial_titulo_pagar), 0), 2) AS valor_pago,
               round(coalesce((SELECT sum(t.valor) FROM tulva_fin.adiantamento_resarcimento r
                                 JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
                                WHERE r.id_adiantamento_fornecedor = a.id_adiantamento_fornecedor
                                  AND r.sequencial_titulo_receber IS DISTINCT FROM CAST(:titulo AS numeric)), 0), 2) AS total_titulo,
               a.valor_adiantamento, a.data_criacao
          FROM tulva_fin.adiantamento_fornecedor a
         WHERE a.id_adiantamento_fornecedor = :adiantamento)"_s,
                                          {{u"titulo"_s, chaveTitulo}, {u"adiantamento"_s, idAdiantamento}});
    if (r.rowCount() == 0) return std::nullopt;
    const double pago = r.value(0, u"valor_pago"_s).toDouble();
    const double outros = r.value(0, u"total_titulo"_s).toDouble();
    const double adiantamento = r.value(0, u"valor_adiantamento"_s).toDouble();
    const double total = frame::ArredondaDecimais(2, pago + outros);
    if (frame::ArredondaDecimais(2, valor + total) <= frame::ArredondaDecimais(2, adiantamento)) return std::nullopt;
    return Recusa{MessageKind::Padrao,
                  u"Este título pertence a um Adiantamento de Fornecedores do dia "_s
                      + r.value(0, u"data_criacao"_s).toDateTime().toString(u"dd/MM/yyyy"_s)
                      + u".A somatória dos ressarcimentos: "_s + dinheiro(outros + valor) + u" com valor compensado :"_s
                      + dinheiro(pago) + u", ultrapassa o valor do adiantamento:"_s + dinheiro(adiantamento)
                      + u". Por Favor, verifique!"_s,
                  {}};
}

namespace {

// The entity of a code in a table; nullopt when the code has no row.
std::optional<QVariant> Entidade(platform::Connection& banco, const QString& sql, const QVariant& codigo)
{
    const platform::Result r = banco.exec(sql, {{u"codigo"_s, codigo}});
    if (r.rowCount() == 0) return std::nullopt;
    return r.value(0, 0);
}

bool ativa(platform::Connection& banco, const QVariant& entidade)
{
    // An entity id left empty counts as inactive (no entity to be active).
    return !entidade.isNull() && frame::EntidadeAtiva(banco, entidade.toDouble()) == 1;
}

bool informado(const QVariant& codigo, const QString& nome)
{
    return !vazio(codigo) && codigo.toDouble() != 0 && !nome.trimmed().isEmpty();
}

const QString kSqlCliente = u"SELECT id_entidade FROM tulva_fin.cliente WHERE codigo_cliente = :codigo"_s;
const QString kSqlAgente = u"SELECT id_entidade FROM tulva_fin.representante WHERE codigo_representante = :codigo"_s;

Recusa inativo(const char* quem)
{
    return Recusa{MessageKind::Erro,
                  u"Atenção! Esse "_s + QString::fromUtf8(quem)
                      + u" encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s,
                  {}};
}

Recusa clienteNaoCadastrado()
{
    return Recusa{MessageKind::Erro, u"Cliente não cadastrado! Verifique o código informado."_s, {}};
}

} // namespace

std::optional<Recusa> ChecaPartesAtivas(platform::Connection& banco, const PartesTitulo& p)
{
    if (!vazio(p.codigoCliente) && p.codigoCliente.toDouble() != 0) {
        const auto entidade = Entidade(banco, kSqlCliente, p.codigoCliente);
        if (!entidade) return clienteNaoCadastrado();
        if (informado(p.codigoCliente, p.razaoSocialCliente) && !ativa(banco, *entidade)) return inativo("Cliente");
    }
    if (informado(p.codigoEmitente, p.emitente)) {
        const auto entidade = Entidade(banco, kSqlCliente, p.codigoEmitente);
        if (entidade && !ativa(banco, *entidade)) return inativo("Emitente");
    }
    if (informado(p.codigoRepresentante, p.razaoSocialRepresentante)) {
        const auto entidade = Entidade(banco, kSqlAgente, p.codigoRepresentante);
        if (entidade && !ativa(banco, *entidade)) return inativo("Agente");
    }
    return std::nullopt;
}

std::optional<Recusa> LeCliente(platform::Connection& banco, const QVariant& codigoCliente, Cliente& cliente)
{
    cliente = {};
    const platform::Result r = banco.exec(
        u"SELECT razao_social, cgc, id_entidade FROM tulva_fin.cliente WHERE codigo_cliente = :codigo"_s,
        {{u"codigo"_s, codigoCliente}});
    if (r.rowCount() == 0) return clienteNaoCadastrado();
    cliente.razaoSocial = r.value(0, 0).toString();
    if (!ativa(banco, r.value(0, 2))) return inativo("Cliente");
    cliente.cgc = r.value(0, 1).toString();
    return std::nullopt;
}

std::optional<Recusa> ChecaEmpenho(platform::Connection& banco, const QVariant& codigoEmpenho,
                                   const QVariant& codigoEmpresa, bool planoUnificado, QString& descricao)
{
    const platform::Result e = banco.exec(
        u"SELECT descricao, ativo, tipo_empenho_financeiro FROM tulva_ger.empenho WHERE codigo_empenho = :empenho"_s,
        {{u"empenho"_s, codigoEmpenho}});
    descricao = e.rowCount() ? e.value(0, 0).toString() : QString();
    auto aviso = [](const QString& texto) { return Recusa{MessageKind::Advertencia, texto, {}}; };
    if (planoUnificado) {
        const ContaContabil conta = VerificaContaContabil(banco, codigoEmpenho, codigoEmpresa);
        if (conta.encontrada
            && banco.scalar(u"SELECT tulva_fis_pkg_conta_contabil.possui_filhos(:conta)"_s,
                            {{u"conta"_s, conta.codigoContaContabil}})
                       .toInt() != 0)
            return aviso(u"Não pode haver lançamentos para conta "_s + codigoEmpenho.toString()
                         + u" porque ela não é do Ultimo Nível"_s);
        if (!conta.encontrada || e.rowCount() == 0 || e.value(0, 1).toInt() == 0)
            return aviso(u"Conta Contábil Desativada!!"_s);
        if (e.value(0, 2).toInt() == 0) return aviso(u"Conta Contábil não ativada para Financeiro!!"_s);
        return std::nullopt;
    }
    if (e.rowCount() == 0 || e.value(0, 1).toInt() == 0) return aviso(u"Empenho Desativado!!"_s);
    if (e.value(0, 2).toInt() == 0) return aviso(u"Empenho não ativado para Financeiro!!"_s);
    return std::nullopt;
}

std::optional<Recusa> ChecaObjetoCusto(platform::Connection& banco, const QVariant& codigoObjetoCusto, QString& descricao)
{
    const platform::Result o = banco.exec(
        u"SELECT descricao, ativo FROM tulva_ger.objeto_custo WHERE codigo_objeto_custo = :objeto"_s,
        {{u"objeto"_s, codigoObjetoCusto}});
    descricao = o.rowCount() ? o.value(0, 0).toString() : QString();
    if (o.rowCount() && o.value(0, 1).toInt() == 0)
        return Recusa{MessageKind::Advertencia, u"Objeto de Custo Desativado!!"_s, {}};
    return std::nullopt;
}

EspecieCobranca LeEspecieCobranca(platform::Connection& banco, const QVariant& idEspecieCobranca)
{
    EspecieCobranca e;
    if (vazio(idEspecieCobranca)) return e;
    const platform::Result r = banco.exec(uR"(
        SELECT descricao, tipo, codigo_banco, coalesce(percentual_mora_diaria, 0), coalesce(multa, 0)
          FROM tulva_fin.especie_cobranca WHERE id_especie_cobranca = :especie)"_s,
                                          {{u"especie"_s, idEspecieCobranca}});
    if (r.rowCount() == 0) return e;
    e.encontrada = true;
    e.descricao = r.value(0, 0).toString();
    e.tipo = r.value(0, 1).toString();
    e.codigoBanco = r.value(0, 2);
    e.mora = r.value(0, 3).toDouble();
    e.multa = r.value(0, 4).toDouble();
    return e;
}

MetodosMoraMulta LeMetodosMoraMulta(platform::Connection& banco)
{
    auto le = [&](const QString& coluna) {
        // Read under protection, inside a unit of its own (a savepoint inside a caller's
        // transaction), so that a setting that cannot be read leaves the caller's work usable
        // and counts as a method other than "METODO_C".
        try {
            platform::Transaction leitura(banco);
            const QString valor = frame::LeConfig(banco, coluna).toString().toUpper();
            leitura.commit();
            return valor;
        } catch (const std::exception&) {
            return QString();
        }
    };
    return {le(u"CALCULO_MORA"_s), le(u"CALCULO_MULTA"_s)};
}

QDate VencimentoProrrogado(platform::Connection& banco, const QVariant& empresaLocal, const QDate& vencimento)
{
    if (!vencimento.isValid()) return QDate();
    const QVariant d = banco.scalar(
        u"SELECT tulva_fin_pkg_financeiro.vencimento_prorrogado(CAST(:empresa AS numeric), CAST(:vencimento AS date))"_s,
        {{u"empresa"_s, empresaLocal}, {u"vencimento"_s, vencimento}});
    return d.isNull() ? QDate() : d.toDate();
}

} // namespace tulva::receivables
