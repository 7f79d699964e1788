// The instalments of a receivable title: the copies written one unit each.
#include "receivables/ParcelasTitulo.h"

#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "platform/Database.h"

using namespace Qt::StringLiterals;

namespace tulva::receivables {

ResultadoParcelas GeraParcelas(platform::Connection& banco, const PedidoParcelas& pedido)
{
    ResultadoParcelas r;
    if (pedido.quantidade <= 0) {
        r.recusa = Recusa{platform::MessageKind::Erro, u"Digite a quantidade de parcelas !"_s, {}};
        return r;
    }
    // Program 6085: the source title and its company's instalment separator.
    const platform::Result origem = banco.exec(uR"(
        SELECT t.numero_titulo, t.codigo_empresa, t.data_vencimento_original, p.separador_sufixo_parcela
          FROM tulva_fin.titulo_receber t
          LEFT JOIN tulva_fin.parametros p ON p.codigo_empresa = t.codigo_empresa
         WHERE t.sequencial_titulo_receber = :chave)"_s,
                                               {{u"chave"_s, pedido.chaveOrigem}});
    if (origem.rowCount() == 0) {
        r.falha = u"Título não encontrado!"_s;
        return r;
    }
    const double empresa = origem.value(0, u"codigo_empresa"_s).toDouble();
    const QDate primeiroVencimento = origem.value(0, u"data_vencimento_original"_s).toDate();
    const NumeroDividido numero = DivideNumeroTitulo(origem.value(0, u"numero_titulo"_s).toString(),
                                                     origem.value(0, u"separador_sufixo_parcela"_s).toString());

    const auto duplicado = banco.prepare(uR"(
        SELECT EXISTS (SELECT 1 FROM tulva_fin.titulo_receber n, tulva_fin.titulo_receber o
                        WHERE o.sequencial_titulo_receber = :origem
                          AND n.numero_titulo = :numero
                          AND n.codigo_empresa = o.codigo_empresa
                          AND n.sequencial_especie_titulo IS NOT DISTINCT FROM o.sequencial_especie_titulo
                          AND n.data_emissao IS NOT DISTINCT FROM o.data_emissao
                          AND n.codigo_cliente IS NOT DISTINCT FROM o.codigo_cliente))"_s);
    const auto insere = banco.prepare(uR"(
        INSERT INTO tulva_fin.titulo_receber
              (sequencial_titulo_receber, numero_titulo, data_vencimento_original, data_vencimento,
               sequencial_cobranca, sequencial_nota_saida, sequencial_transportadora, codigo_empenho, codigo_cliente,
               sequencial_especie_titulo, codigo_tipo_baixa, codigo_representante, codigo_empresa,
               sequencial_titulo_anterior, sequencial_bordero, data_emissao, valor, multa, mora_diaria, desconto,
               data_desconto, data_baixa, valor_recebido, origem, justificativa, usuario_baixa, comissao,
               termo_responsabilidade, usuario_reabertura, data_reabertura, numero_titulo_banco, data_comissao,
               abatimento, despesas, numero_cobranca, numero_recno_dataflex, codigo_representante_baixa, sequencial_ad,
               codigo_indice, codigo_banco, sequencial_conta_corrente, banco_correspondente, observacao,
               data_lucro_perda, codigo_indice_lucro_perda, valor_lucro_perda, id_contrato, id_especie_cobranca,
               codigo_empresa_local, codigo_cliente_emitente, codigo_objeto_custo)
        SELECT :chave, :numero, CAST(:vencimento AS date), CAST(:vencimento AS date),
               sequencial_cobranca, sequencial_nota_saida, sequencial_transportadora, codigo_empenho, codigo_cliente,
               sequencial_especie_titulo, codigo_tipo_baixa, codigo_representante, codigo_empresa,
               sequencial_titulo_anterior, sequencial_bordero, data_emissao, valor, multa, mora_diaria, desconto,
               data_desconto, data_baixa, valor_recebido, origem, justificativa, usuario_baixa, comissao,
               termo_responsabilidade, usuario_reabertura, data_reabertura, numero_titulo_banco, data_comissao,
               abatimento, despesas, numero_cobranca, numero_recno_dataflex, codigo_representante_baixa, sequencial_ad,
               codigo_indice, codigo_banco, sequencial_conta_corrente, banco_correspondente, observacao,
               data_lucro_perda, codigo_indice_lucro_perda, valor_lucro_perda, id_contrato, id_especie_cobranca,
               codigo_empresa_local, codigo_cliente_emitente, codigo_objeto_custo
          FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :origem)"_s);

    QDate vencimento = primeiroVencimento;
    int contador = numero.contador;
    for (int i = 1; i <= pedido.quantidade; ++i, ++contador) {
        if (!pedido.fixo && vencimento.isValid()) vencimento = vencimento.addDays(pedido.passoDias);
        const double chave = frame::ProximoSequencial(banco, u"TULVA_FIN.SQ_TITULO_RECEBER"_s);
        const QString numeroParcela = frame::FormataNumeroTituloReceber(banco, numero.prefixo, {}, {}, contador, empresa);
        if (duplicado->exec({{u"origem"_s, pedido.chaveOrigem}, {u"numero"_s, numeroParcela}}).value(0, 0).toBool()) {
            // The run stops; what it made stays, and the last one made is the one to reopen on.
            r.recusa = Recusa{platform::MessageKind::Advertencia,
                              u"Operação não permitida! Já existe um título a receber com este mesmo número, cliente, "
                              u"data emissão, espécie e empresa!"_s,
                              {}};
            return r;
        }
        try {
            platform::Transaction unidade(banco);
            frame::GravaClausulaIn(banco, 33, chave);
            insere->execute({{u"chave"_s, chave},
                             {u"numero"_s, numeroParcela},
                             {u"vencimento"_s, vencimento.isValid() ? QVariant(vencimento) : QVariant()},
                             {u"origem"_s, pedido.chaveOrigem}});
            unidade.commit();
        } catch (const std::exception& e) {
            r.ultima = 0;
            r.falha = QString::fromUtf8(e.what());
            return r;
        }
        r.ultima = chave;
        r.chaves.append(chave);
        r.numeros.append(numeroParcela);
    }
    return r;
}

} // namespace tulva::receivables
