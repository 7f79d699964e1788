// The ICMS summary by CFOP that the forms print under their totals, and the transport-service lines.
#include "layouts/base/ResumoIcms.h"

#include "layouts/base/Bloco.h"
#include "layouts/base/RotinasNota.h"
#include "platform/MemDataset.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts {

using namespace Qt::StringLiterals;

namespace {

// A work row of computed amounts, for a block to read by their names.
class Valores {
public:
    // The fields have to be added before the row set is opened; the names given here are the ones
    // `com` can set and a block can read.
    explicit Valores(std::initializer_list<const char*> numeros, std::initializer_list<const char*> textos = {})
    {
        for (const char* n : textos) linha_.addField(QString::fromUtf8(n), platform::FieldType::String, 200);
        for (const char* n : numeros) linha_.addField(QString::fromUtf8(n), platform::FieldType::Float);
        linha_.open();
    }
    // Keeps a single row: the previous one is removed before the new one is appended, so the block
    // reads the amounts just set and nothing left from the row before.
    Valores& novaLinha()
    {
        if (!linha_.isEmpty()) linha_.remove();
        linha_.append();
        return *this;
    }
    // Sets a field of the row `novaLinha` began and returns the object, so the calls chain; it
    // belongs between `novaLinha` and `linha`.
    Valores& com(const QString& nome, const QVariant& valor)
    {
        linha_.field(nome).setValue(valor);
        return *this;
    }
    // Posts the pending row before handing it out, so it comes last in the chain. The reference
    // points into this object and is good only while it lives.
    const platform::Dataset& linha()
    {
        linha_.post();
        return linha_;
    }

private:
    platform::MemDataset linha_;
};

} // namespace

void ImprimeResumoIcms(platform::MatrixPrinter& impressora, EstadoNota& estado, platform::Dataset& resumo,
                       const Bloco& linha)
{
    // Rewinds first, so the position the caller left the rows in does not matter; they are left at
    // the end.
    for (resumo.first(); !resumo.eof(); resumo.next()) {
        ++estado.linha;
        ImprimeBloco(impressora, linha, Contexto{resumo, estado});
    }
}

// The whole freight comes off each row, not a share of it. With freight 100 at rate 12, a row of
// base 1000 and ICMS 120 reads 900 and 108; with `deducao.imposto` false it reads 900 and 120.
void ImprimeResumoIcmsSemFrete(platform::MatrixPrinter& impressora, EstadoNota& estado, platform::Dataset& resumo,
                               const Bloco& linha, const Bloco& linhaFrete, const FreteResumo& frete,
                               DeducaoFrete deducao)
{
    // The work row carries the same field names as `resumo`, so a block written for the plain
    // summary can print the deducted rows too.
    Valores semFrete({"BASE_CALCULO", "IMPOSTO_DEBITADO", "ALIQUOTA"}, {"CODIGO_NATUREZA_OPERACAO", "OBSERVACAO"});
    for (resumo.first(); !resumo.eof(); resumo.next()) {
        ++estado.linha;
        semFrete.novaLinha()
            .com(u"CODIGO_NATUREZA_OPERACAO"_s, resumo.field(u"CODIGO_NATUREZA_OPERACAO"_s).value())
            .com(u"BASE_CALCULO"_s, resumo.field(u"BASE_CALCULO"_s).asFloat() - (deducao.base ? frete.frete : 0))
            .com(u"IMPOSTO_DEBITADO"_s, resumo.field(u"IMPOSTO_DEBITADO"_s).asFloat() - (deducao.imposto ? frete.icms() : 0))
            .com(u"ALIQUOTA"_s, resumo.field(u"ALIQUOTA"_s).value())
            .com(u"OBSERVACAO"_s, resumo.field(u"OBSERVACAO"_s).value());
        ImprimeBloco(impressora, linha, Contexto{semFrete.linha(), estado});
    }
    // This stands outside the loop, so the freight line is printed even when the summary has no
    // rows, one line below where the note stood.
    ++estado.linha;
    Valores doFrete({"FRETE", "ICMS_FRETE", "ALIQUOTA_FRETE"});
    doFrete.novaLinha().com(u"FRETE"_s, frete.frete).com(u"ICMS_FRETE"_s, frete.icms()).com(u"ALIQUOTA_FRETE"_s, frete.aliquota);
    ImprimeBloco(impressora, linhaFrete, Contexto{doFrete.linha(), estado});
}

// The state is const here: the block prints relative to the current line and the line does not
// move. With freight 200, `percentualBase` 80 and rate 12, the base is 160 and the retained ICMS
// 19.20.
void ImprimeServicoTransporte(platform::MatrixPrinter& impressora, const EstadoNota& estado, const Bloco& bloco,
                              const FreteResumo& frete, double percentualBase)
{
    const double base = percentualBase * frete.frete / 100;
    Valores servico({"VALOR_PRESTACAO", "BASE_CALCULO", "ICMS_RETIDO"});
    servico.novaLinha()
        .com(u"VALOR_PRESTACAO"_s, frete.frete)
        .com(u"BASE_CALCULO"_s, base)
        .com(u"ICMS_RETIDO"_s, frete.aliquota * base / 100);
    ImprimeBloco(impressora, bloco, Contexto{servico.linha(), estado});
}

} // namespace tulva::layouts
