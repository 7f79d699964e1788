// The printed freight bill as a table of placed texts.
#include "integrations/freight/ImpressaoFrete.h"

#include "integrations/freight/RegrasFrete.h"

#include "frame/Texto.h"
#include "platform/Field.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::integrations::freight {

using platform::FonteSet;
using platform::TipoFonte;

// Turns one freight bill into a list of placed texts and then sends that list to the matrix
// printer. LeiauteConhecimento reads the bill's columns through the campo function, adds the
// company's city and the parties' rural properties, and appends each text in printing order;
// ImprimeCampos walks the list in that same order. Because nothing touches the printer until the
// list is complete, a layout can be compared or tested as plain data. Right-aligned texts get
// their start from ColunaDireita: "1234.50" has 7 characters, so at column 83 it starts at 77 and
// its last character falls on 83.
int ColunaDireita(int coluna, const QString& texto) { return coluna - int(texto.size()) + 1; }

std::vector<CampoImpresso> LeiauteConhecimento(const FreteImpresso& f)
{
    std::vector<CampoImpresso> c;
    // A Null column gives an empty text here, while numero and zeros below print a Null as zero.
    const auto texto = [&f](const char* nome) {
        const QVariant v = f.campo(nome);
        return platform::isNull(v) ? QString() : platform::textOf(v);
    };
    const auto numero = [&f](const char* nome, const char* mascara) {
        const QVariant v = f.campo(nome);
        return platform::formatNumber(QLatin1String(mascara), platform::isNull(v) ? 0.0 : v.toDouble());
    };
    // A whole number with leading zeros, as the form's number boxes take it.
    const auto zeros = [&f](const char* nome, int casas) {
        // Decimals are cut off, not rounded, and a longer number is never shortened: 42 at six
        // places gives "000042", but 1234567 keeps its seven digits.
        const QVariant v = f.campo(nome);
        return QString::number(qint64(platform::isNull(v) ? 0.0 : v.toDouble())).rightJustified(casas, u'0');
    };
    const auto imp = [&c](int linha, int coluna, const QString& t, FonteSet fonte = {}) { c.push_back({linha, coluna, fonte, t}); };
    const FonteSet c17{TipoFonte::comp17};
    const FonteSet c20{TipoFonte::comp20};

    imp(3, 77, zeros("NUMERO_CTRC", 6));
    imp(6, 79, texto("CODIGO_FRETE"));
    imp(7, 57, f.cidadeEmpresa);
    // Day, month and year are taken by position (0, 3 and 6), so the date's text must read like
    // 05/03/2024. A Null date leaves the three boxes empty.
    const QString emissao = texto("DATA_EMISSAO").left(10);
    imp(7, 74, emissao.mid(0, 2));
    imp(7, 78, emissao.mid(3, 2));
    imp(7, 81, emissao.mid(6, 4));

    imp(9, 13, texto("NOME_REMETENTE"));
    // A rural property replaces the sender's address, city, state, CPF and registration as a
    // block; its empty fields are not filled from the entity. The sender's name stays the
    // entity's.
    if (const auto& p = f.propriedadeRemetente) {
        imp(10, 13, p->nome);
        imp(11, 13, p->cidade);
        imp(11, 65, p->uf);
        imp(12, 13, p->cpf);
        imp(12, 61, p->inscricao);
    } else {
        imp(10, 13, texto("END_REMETENTE"));
        imp(11, 13, texto("CID_REMETENTE"));
        imp(11, 65, texto("UF_REMETENTE"));
        imp(12, 13, texto("CPF_CNPJ_REMETENTE"));
        imp(12, 61, texto("RG_INSC_REMETENTE"));
    }

    imp(14, 13, texto("NOME_DESTINATARIO"));
    const auto& pd = f.propriedadeDestinatario;
    // The recipient's address is chosen text by text: the bill's own column when it is not blank,
    // then the property, then the entity. Once a property exists its value is used even when
    // empty. The property's text is worked out before the call, which is why each call tests pd
    // itself.
    const auto ouSenao = [&](const char* proprio, const char* entidade, const QString& daPropriedade) {
        const QString t = texto(proprio);
        if (!t.trimmed().isEmpty()) return t;
        return pd ? daPropriedade : texto(entidade);
    };
    imp(15, 13, ouSenao("ENDERECO_DESTINATARIO", "END_DESTIN", pd ? pd->nome : QString()));
    imp(16, 13, ouSenao("CIDADE_DESTINATARIO", "CID_DESTIN", pd ? pd->cidade : QString()));
    imp(16, 65, ouSenao("UF_DESTINATARIO", "UF_DESTIN", pd ? pd->uf : QString()));
    imp(17, 13, pd ? pd->cpf : texto("CPF_CNPJ_DESTINATARIO"));
    imp(17, 61, pd ? pd->inscricao : texto("RG_INSC_DESTINATARIO"));

    imp(19, 8, texto("NOME_CONSIGNATARIO").left(48), c17);
    imp(20, 8, texto("ENDERECO_CONSIGNATARIO").left(48), c17);
    imp(21, 8, (texto("CIDADE_CONSIGNATARIO") + QStringLiteral(" - ") + texto("UF_CONSIGNATARIO")).left(48), c17);
    // The X marks one of two boxes: 0 goes to column 15 and any other value to column 26. A Null
    // converts to 0 and so marks column 15.
    imp(22, f.campo("QUEMPAGA").toInt() == 0 ? 15 : 26, QStringLiteral("X"));
    QString consignatario;
    if (!texto("CPF_CNPJ_CONSIGNATARIO").isEmpty()) consignatario = QStringLiteral("CNPJ:") + texto("CPF_CNPJ_CONSIGNATARIO");
    if (!texto("RG_INSC_CONSIGNATARIO").isEmpty()) consignatario += QStringLiteral(" I.E.:") + texto("RG_INSC_CONSIGNATARIO");
    imp(23, 18, consignatario, c17);
    imp(23, 77, zeros("NUMERO_CTRC", 6));

    imp(27, 5, texto("DESCRICAO_NATUREZA"));
    imp(27, 20, numero("QTDE_VOLUMES", "0"));
    imp(27, 29, texto("ESPECIE"));
    imp(27, 47, numero("PESO_FATURA", "0.00"));
    imp(27, 57, texto("M3_LITROS"));
    imp(27, 62, zeros("NOTA_SAIDA_TRANSPORTADA", 6));
    const QString totalFatura = numero("TOTAL_FATURA", "0.00");
    imp(27, ColunaDireita(83, totalFatura), totalFatura);

    imp(31, 5, texto("MARCA_VEICULO"));
    imp(31, 25, texto("PLACA"));
    const QString cidadePlaca = texto("CIDADE_PLACA");
    const QString ufPlaca = texto("UF_PLACA");
    imp(31, ColunaDireita(55, cidadePlaca), cidadePlaca);
    imp(31, ColunaDireita(79, ufPlaca), ufPlaca);

    const auto valor = [&](const char* nome, const char* mascara = "0.00") { return numero(nome, mascara).trimmed(); };
    imp(35, 5, valor("PESO_FRETE"), c17);
    imp(35, 16, valor("VALOR_SUBTOTAL"));
    imp(35, 26, valor("VALOR_SEC_CAT"), c17);
    imp(35, 29, valor("VALOR_DESPESAS"), c17);
    imp(35, 32, valor("VALOR_PEDAGIO"), c17);
    imp(35, 35, valor("VALOR_OUTROS"), c17);
    imp(35, 44, valor("VALOR_TOTAL"));
    // A Null rate converts to 0, so the three ICMS boxes are left untouched, not filled with
    // zeros.
    if (f.campo("ALIQUOTA").toDouble() > 0) {
        imp(35, 59, valor("BASE_CALCULO"));
        imp(35, 68, valor("ALIQUOTA", "0.0"));
        imp(35, 79, valor("VALOR_ICMS"));
    }

    imp(38, 6, texto("CIDADE_COLETA"));
    imp(38, 46, texto("CIDADE_ENTREGA"));

    const QString observacao = TextoObservacaoImpressa({texto("OBSERVACAO"), texto("NUMERO_RNTRC"), texto("SEGURADORA"),
                                                        texto("NUMERO_APOLICE"), texto("AVERBACAO"), f.campo("RESPONSAVEL_SEGURO")});
    const QStringList linhas = LinhasObservacaoImpressa(observacao);
    for (int i = 0; i < linhas.size(); ++i) {
        imp(40 + i, i == 0 ? 59 : 57, linhas[i], c20);
        // The spacing belongs to the entry imp has just appended, so this must directly follow
        // that call.
        c.back().espacamento = platform::LinesPerInch::Oito;
    }
    return c;
}

void ImprimeCampos(platform::MatrixPrinter& impressora, const std::vector<CampoImpresso>& campos)
{
    for (const CampoImpresso& c : campos) {
        // The line's spacing is set before its text is placed, since the text's position depends
        // on how the paper was fed to that line.
        if (c.espacamento) impressora.EspacamentoLinha(c.linha, *c.espacamento);
        impressora.ImpF(c.linha, c.coluna, c.texto, c.fonte);
    }
}

} // namespace tulva::integrations::freight
