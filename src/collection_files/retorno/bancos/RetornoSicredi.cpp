// Sicredi (748) CNAB 400 return importer. Before its records are read, the file's trailer names the
// account it belongs to; an account other than the return's is imported only when the user says
// so, and the lookups then keep to it. Occurrence 28 is passed over; a title is looked up by the
// nosso número of 15 positions, then of 8; the reasons are codes of one or two characters, read
// through one table whatever the occurrence.
#include "collection_files/retorno/RetornoCnab400.h"

#include "platform/Abort.h"
#include "platform/Currency.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

#include <QMessageBox>

#include <optional>

namespace tulva::cob::retorno {

namespace {

constexpr int kSicredi = 748;

// One table for every occurrence, kept under 0.
constexpr MotivoTranscrito kMotivos[] = {
#include "RetornoSicrediMotivos.inc"
};

// The account of the file: the number at 6-10 of its last trailer ("9"), its key among the
// company's Sicredi accounts. When that is not the return's account, the user is asked whether to
// go on (No: nothing is imported, and the return keeps its items); on Yes every record is looked up
// in the file's account. A file without a trailer was cut short, and names no account.
void ContaDoArquivo(ImportacaoRetorno& f, const ArquivoRetorno& arquivo)
{
    std::optional<double> numero;
    arquivo.percorre([&](const QString& linha, int) {
        if (QStringView(linha).left(1).trimmed() == u"9") numero = platform::numberOrZero(CampoRetorno(linha, 6, 10));
    });
    if (!numero)
        throw platform::Error(QStringLiteral("O arquivo de retorno não tem o registro trailer (\"9\"), que informa a "
                                             "conta do arquivo: o arquivo está incompleto e não foi importado."));
    const QString numeroTexto = QString::number(qlonglong(*numero));
    double chave = 0;
    f.BuscaRetornoCobrancaConta(kSicredi, *numero, chave);
    const double daTela = f.retorno().sequencialContaCorrente;
    if (chave != daTela) {
        // The return's account may still be the one the file names, by its company code at the
        // bank or its beneficiary code.
        double achada = 0, original = 0, caucionada = 0;
        f.LocalizaChaveConta(kSicredi, *numero, numeroTexto, 0, achada, original, caucionada, 0);
        if (achada != 0) chave = achada;
        if (chave != daTela
            && ExibeMensagem(QStringLiteral("Conta Corrente Selecionada na Tela diferente de Conta Corrente do Arquivo "
                                            "que esta: %1! Deseja Continuar?").arg(numeroTexto),
                             TtipoMensagem::confirmacao) != QMessageBox::Yes)
            platform::abortSilently();
    }
    f.contaArquivo = chave;
    f.valoresArquivo.insert(QStringLiteral("NUMERO_CONTA"), *numero);
    f.valoresArquivo.insert(QStringLiteral("IDENTIFICACAO_EMPRESA_BANCO"), QStringLiteral("0"));
}

const MembroCnab400& Sicredi()
{
    static const MembroCnab400 membro = [] {
        MembroCnab400 m;
        m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_sicredi");
        m.leituraDetalhe = {
            {"NOSSO_NUMERO",          48,  62,  aparado()},
            {"NOSSO_NUMERO_8",        48,  55,  aparado()},
            {"CODIGO_OCORRENCIA",     109, 110, numero(SeInvalido::Zero)},
            {"DATA_MOVIMENTO",        111, 116, data("ddMMyy")},
            {"SEU_NUMERO",            117, 126, aparado()},
            {"CHAVE_TITULO",          117, 126, numero(SeInvalido::Zero)},
            {"VALOR_DESPESA",         176, 188, centavos()},
            {"VALOR_DESCONTO",        241, 253, centavos()},
            {"VALOR_PAGO",            254, 266, centavos()},
            {"MOTIVOS",               319, 328, texto()},
            {"DATA_CREDITO",          329, 336, data("yyyyMMdd")},
            {"LINHA",                 395, 400, numero(SeInvalido::Zero)},
        };
        m.ignorados = {{{1, "1"}, {109, "28"}}};
        m.antes = ContaDoArquivo;
        m.segundoNossoNumero = QStringLiteral("NOSSO_NUMERO_8");
        m.motivos = TabelaMotivosDe(0, kMotivos);
        m.textoMotivos = [](const ItemLido& i, const TabelaMotivos& tabela) {
            const QString texto = AcrescentaMotivos({}, i.texto(QStringLiteral("MOTIVOS")), 2, 0, tabela);
            return texto.isNull() ? QStringLiteral("") : texto;
        };
        m.ajusta = [](ImportacaoRetorno&, ItemLido& i) {
            PagoComDespesas(i); // the charges are paid with the title
        };
        return m;
    }();
    return membro;
}

} // namespace

void importa_retorno_cobranca_sicredi(ImportacaoRetorno& f) { ImportaRetorno(f, ImportadorCnab400(Sicredi())); }

} // namespace tulva::cob::retorno
