// The instalments of a payable title: due dates, numbers, the note's rest and the split's copy as
// functions over data, and the run that writes them all in one unit.
#include "payables/instalments/ParcelasPagar.h"
#include "payables/titles/RecusaPagar.h"

#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"

using namespace Qt::StringLiterals;

namespace tulva::payables::instalments {

// Turns one stored payable title into several new ones. GeraParcelasPagar drives the run: it reads
// the source row, gets the numbers from NumerosParcelas, stops if one is taken, loads the cost
// split and then inserts title by title inside a transaction. For each title it asks
// VencimentoParcela for the date and CopiaRateio for the split rows, and for the last one it may
// ask RestoNota for the value. These helpers touch no database, so the order of reads and writes
// lives in the run alone. Refusals come back in the result, while a missing source or a database
// failure is thrown.
QDate VencimentoParcela(Prazo prazo, const QDate& base, int i, int dias, int diaFixo)
{
    // An invalid base gives an invalid date, which the run stores as a null due date instead of
    // failing.
    if (!base.isValid()) return {};
    switch (prazo) {
    case Prazo::DataFixa:
        return base;
    case Prazo::ProjecaoDias:
        // The product is widened to 64 bits before multiplying, so a large count times a large
        // interval does not overflow int. With dias 30, instalment 3 falls 90 days after the base.
        return base.addDays(qint64(i) * dias);
    case Prazo::DiaFixo: {
        // Months are added to day 1, which every month has, so the day is never cut on the way and
        // can be chosen afterwards from the target month.
        const QDate primeiro = QDate(base.year(), base.month(), 1).addMonths(i);
        int dia = diaFixo > 0 ? diaFixo : base.day();
        // Only when no day was typed does a month-end base stay at month end: base 30 April with i
        // = 1 gives 31 May. A typed 30 gives 30 May.
        if (diaFixo <= 0 && base.day() == base.daysInMonth()) dia = primeiro.daysInMonth();
        // The cut to the month's length keeps the date valid: day 31 in a 30-day month becomes 30,
        // where QDate would otherwise be invalid.
        return QDate(primeiro.year(), primeiro.month(), std::min(dia, primeiro.daysInMonth()));
    }
    }
    return {};
}

QStringList NumerosParcelas(const QString& numeroOrigem, int quantidade)
{
    // The counter that comes back already belongs to the first instalment, so the loop adds i from
    // 0. For 123-1/5 and three instalments it yields 123-2/5, 123-3/5 and 123-4/5.
    const frame::NumeroDividido d = frame::DivideNumeroTitulo(
        numeroOrigem, u"-"_s, {.terceiroSeparador = {}, .somenteDigitos = false, .semSeparadorPrefixo = true, .sufixoComoGravado = true});
    QStringList numeros;
    for (int i = 0; i < quantidade; ++i) {
        QString n = d.prefixo + u'-' + QString::number(d.contador + i);
        if (!d.sufixo.isEmpty()) n += u'/' + d.sufixo;
        numeros.append(n);
    }
    return numeros;
}

std::optional<double> RestoNota(double valorTotalNota, double somaTitulosNota)
{
    // Rounding comes before the comparison, so floating-point dust such as 0.004 becomes 0 and
    // does not count as a rest. A note of 1000.00 with titles of 666.66 leaves 333.34.
    const double resto = frame::ArredondaDecimais(2, valorTotalNota - somaTitulosNota);
    if (resto > 0) return resto;
    return std::nullopt;
}

std::vector<LinhaRateio> CopiaRateio(std::vector<LinhaRateio> linhas, double valorParcela)
{
    // back() below needs at least one row; a title without a split simply has nothing to copy.
    if (linhas.empty()) return linhas;
    double total = 0;
    for (const LinhaRateio& l : linhas) total += l.valor;
    // With rows of 60 and 40 and an instalment of 90, the last becomes 40 + (90 - 100) = 30, so
    // the copy adds up to 90. The vector came in by value, so the caller's rows stay as the source
    // has them and each instalment starts afresh.
    linhas.back().valor = frame::ArredondaDecimais(2, linhas.back().valor + (valorParcela - total));
    return linhas;
}

std::optional<frame::Recusa> ChecaPrevisao(const QVariant& empresaLocal, const QDate& emissao)
{
    // The company is tested first, so when both are missing only its refusal is returned. The last
    // argument names the dialog field concerned.
    if (empresaLocal.isNull() || empresaLocal.toString().trimmed().isEmpty())
        return Refusa(u"É necessário informar a Empresa Local!  "_s, QMessageBox::Critical, u"EditEmpresaLocal"_s);
    if (!emissao.isValid())
        return Refusa(u"É necessário informar data de Emissão!  "_s, QMessageBox::Critical, u"cxDateEdit2"_s);
    return std::nullopt;
}

namespace {

// PRG#6123: the copy of the stored source; the columns named below come from it.
const char* const kSqlInsereParcela = R"(
    INSERT INTO tulva_fin.titulo_pagar
          (sequencial_titulo_pagar, numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor,
           origem, codigo_empresa_local, codigo_usuario, usuario_criacao,
           codigo_empenho, codigo_fornecedor, multa, mora_diaria, desconto, tipo_desconto, data_desconto,
           sequencial_especie_titulo, abatimento, despesas, codigo_empresa, codigo_indice, numero_titulo_banco,
           codigo_objeto_custo, codigo_banco, desconto_diario, sequencial_nota_entrada, juros_multa, juros_mora,
           id_contrato, valor_juros, observacao, modalidade_pagamento, campo_livre, codigo_agencia_fornecedor,
           digito_agencia_fornecedor, codigo_banco_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
           tipo_documento, finalidade_doc, tipo_conta, instrucao, carteira, fator_vencimento, digito_codigo_barra,
           nosso_numero)
    SELECT :chave, :numero, COALESCE(CAST(:emissao AS timestamp), data_emissao), CAST(:vencimento AS timestamp),
           CAST(:vencimento AS timestamp), :valor,
           :origem, COALESCE(CAST(:local AS numeric), codigo_empresa_local), :codigo_usuario, :usuario,
           codigo_empenho, codigo_fornecedor, multa, mora_diaria, desconto, tipo_desconto, data_desconto,
           sequencial_especie_titulo, abatimento, despesas, codigo_empresa, codigo_indice, numero_titulo_banco,
           codigo_objeto_custo, codigo_banco, desconto_diario, sequencial_nota_entrada, juros_multa, juros_mora,
           id_contrato, valor_juros, observacao, modalidade_pagamento, campo_livre, codigo_agencia_fornecedor,
           digito_agencia_fornecedor, codigo_banco_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
           tipo_documento, finalidade_doc, tipo_conta, instrucao, carteira, fator_vencimento, digito_codigo_barra,
           nosso_numero
      FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :fonte)";

// One row of the split's copy.
const char* const kSqlCopiaRateio = R"(
    INSERT INTO tulva_fin.custo_titulo_pagar
          (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, origem, id_historico, valor)
    VALUES (nextval('tulva_fin.sq_custo_titulo_pagar'), :chave, CAST(:objeto AS numeric), CAST(:empenho AS numeric),
            CAST(:origem AS varchar), CAST(:historico AS numeric), :valor))";

} // namespace

ResultadoParcelasPagar GeraParcelasPagar(platform::Connection& banco, const PedidoParcelasPagar& pedido)
{
    ResultadoParcelasPagar r;
    // A count of at least 1 is also what makes chaves.last() valid at the end, since the loop then
    // runs at least once.
    if (pedido.quantidade <= 0) {
        r.recusa = Refusa(u"Digite a quantidade de parcelas !"_s, QMessageBox::Critical, u"Edit1"_s);
        return r;
    }
    if (pedido.previsao)
        if (auto recusa = ChecaPrevisao(pedido.empresaLocal, pedido.emissao)) {
            r.recusa = std::move(recusa);
            return r;
        }
    const platform::Params chaveOrigem{{u"origem"_s, pedido.chaveOrigem}};
    const platform::Result origem = banco.exec(uR"(
        SELECT t.numero_titulo, t.valor, t.origem, t.sequencial_nota_entrada
          FROM tulva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = :origem)"_s,
                                               chaveOrigem);
    // The reads below take row 0, so the missing title must end the run here. It is thrown, not
    // returned as a refusal, and reaches the caller as an error.
    if (origem.rowCount() == 0) throw platform::Error(u"Título não encontrado!"_s);
    // The value is not divided: three instalments of a 300.00 title are three titles of 300.00,
    // unless the note's rest changes the last.
    const double valor = origem.value(0, u"valor"_s).toDouble();
    // A source already stored with origin "P" keeps it, and the note's rest is then skipped even
    // when this run is no forecast, because the loop tests this value and not pedido.previsao.
    const QString origemParcelas = pedido.previsao ? u"P"_s : origem.value(0, u"origem"_s).toString();
    const QVariant nota = origem.value(0, u"sequencial_nota_entrada"_s);
    r.numeros = NumerosParcelas(origem.value(0, u"numero_titulo"_s).toString(), pedido.quantidade);

    // Every number checked before any is written: a taken one makes none.
    QVariantList numeros;
    for (const QString& n : r.numeros) numeros.append(n);
    // IS NOT DISTINCT FROM makes a null species or supplier equal to another null; a plain = would
    // give null there and let a repeated number pass.
    const bool tomado = banco.scalar(uR"(
        SELECT EXISTS (SELECT 1 FROM tulva_fin.titulo_pagar n, tulva_fin.titulo_pagar o
                        WHERE o.sequencial_titulo_pagar = :origem
                          AND n.numero_titulo = ANY(CAST(:numeros AS text[]))
                          AND n.codigo_empresa = o.codigo_empresa
                          AND n.sequencial_especie_titulo IS NOT DISTINCT FROM o.sequencial_especie_titulo
                          AND n.codigo_fornecedor IS NOT DISTINCT FROM o.codigo_fornecedor))"_s,
                                     {{u"origem"_s, pedido.chaveOrigem}, {u"numeros"_s, platform::arrayLiteral(numeros)}})
                             .toBool();
    if (tomado) {
        // Cleared so that the refused result does not list numbers that were never made.
        r.numeros.clear();
        r.recusa = Refusa(u"Operação não permitida! Já existe um título a pagar com este mesmo número, "
                                          u"fornecedor, espécie e empresa!"_s, QMessageBox::Warning);
        return r;
    }

    // Read once, ahead of the loop, in key order. The order matters because CopiaRateio puts the
    // difference on the last row.
    std::vector<LinhaRateio> rateio;
    const platform::Result linhas = banco.exec(uR"(
        SELECT c.codigo_objeto_custo, c.codigo_empenho, c.origem, c.id_historico, c.valor
          FROM tulva_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = :origem
         ORDER BY c.id_custo_titulo_pagar)"_s,
                                               chaveOrigem);
    // Columns are taken by position, so the SELECT list and the members of LinhaRateio must keep
    // the same order.
    for (int i = 0; i < linhas.rowCount(); ++i)
        rateio.push_back({linhas.value(i, 0), linhas.value(i, 1), linhas.value(i, 2), linhas.value(i, 3),
                          linhas.value(i, 4).toDouble()});

    const QVariant codigoUsuario = QVariant::fromValue(frame::CodigoUsuarioBanco(banco));
    const QString usuario = frame::UsuarioBanco(banco);
    // Opened after the checks and before the first insert; leaving the scope by an exception skips
    // the commit below.
    platform::Transaction unidade(banco);
    const auto insere = banco.prepare(QString::fromUtf8(kSqlInsereParcela));
    const auto copia = banco.prepare(QString::fromUtf8(kSqlCopiaRateio));
    // Counts from 1 because VencimentoParcela multiplies by i: the first instalment is one step
    // after the base. The number list is indexed with i - 1.
    for (int i = 1; i <= pedido.quantidade; ++i) {
        double valorParcela = valor;
        // The sum must run before this instalment's own insert, or it would count itself, and
        // after the earlier ones, which carry the same note. With a note of 1000.00, a source of
        // 333.33 and two instalments, the source and the first make 666.66, so the last gets
        // 333.34.
        if (i == pedido.quantidade && origemParcelas != u"P"_s && !nota.isNull()) {
            const platform::Result soma = banco.exec(uR"(
                SELECT n.valor_total, (SELECT COALESCE(sum(t.valor), 0) FROM tulva_fin.titulo_pagar t
                                        WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada)
                  FROM tulva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = :nota)"_s,
                                                     {{u"nota"_s, nota}});
            // A note that is not found, or one with no positive rest, leaves the source's value in
            // place.
            if (soma.rowCount() > 0)
                if (const auto resto = RestoNota(soma.value(0, 0).toDouble(), soma.value(0, 1).toDouble())) {
                    valorParcela = *resto;
                    r.valorUltima = *resto;
                }
        }
        const double chave = frame::ProximoSequencial(banco, u"TULVA_FIN.SQ_TITULO_PAGAR"_s);
        const QDate vencimento = VencimentoParcela(pedido.prazo, pedido.base, i, pedido.dias, pedido.diaFixo);
        // Null for emission and local company makes the statement's COALESCE keep the source's own
        // values. The remaining columns are selected from the source row, so a column that must
        // differ needs its own parameter.
        insere->execute({{u"chave"_s, chave},
                         {u"numero"_s, r.numeros[i - 1]},
                         {u"emissao"_s, pedido.previsao ? QVariant(pedido.emissao) : QVariant()},
                         {u"vencimento"_s, vencimento.isValid() ? QVariant(vencimento) : QVariant()},
                         {u"valor"_s, valorParcela},
                         {u"origem"_s, origemParcelas},
                         {u"local"_s, pedido.previsao ? pedido.empresaLocal : QVariant()},
                         {u"codigo_usuario"_s, codigoUsuario},
                         {u"usuario"_s, usuario},
                         {u"fonte"_s, pedido.chaveOrigem}});
        // The split is copied only to an instalment that has none of its own yet.
        const bool temRateio = !rateio.empty() && banco.scalar(uR"(
            SELECT EXISTS (SELECT 1 FROM tulva_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = :chave))"_s,
                                                               {{u"chave"_s, chave}})
                                                     .toBool();
        // When the source has no split, the query above is skipped and this loop has no rows to
        // write.
        if (!temRateio)
            for (const LinhaRateio& l : CopiaRateio(rateio, valorParcela))
                copia->execute({{u"chave"_s, chave},
                                {u"objeto"_s, l.objeto},
                                {u"empenho"_s, l.empenho},
                                {u"origem"_s, l.origem},
                                {u"historico"_s, l.historico},
                                {u"valor"_s, l.valor}});
        // Keys are added in instalment order, so chaves and numeros match index by index.
        r.chaves.append(chave);
    }
    unidade.commit();
    r.ultima = r.chaves.last().toDouble();
    return r;
}

} // namespace tulva::payables::instalments
