#include "entry_notes/detail/ConferirNota.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

namespace {

frame::Recusa Erro(const QString& texto) { return {texto, {}, {}, QMessageBox::Critical}; }
frame::Recusa Aviso(const QString& texto) { return {texto, {}, {}, QMessageBox::Warning}; }

} // namespace

AcaoConferir AcaoDaLegenda(const QString& legenda)
{
    return legenda == kLegendaFechar ? AcaoConferir::Fechar : AcaoConferir::Reabrir;
}

QString NomeAcao(AcaoConferir acao) { return acao == AcaoConferir::Fechar ? u"Fechar"_s : u"Reabrir"_s; }

QString UltimoTrechoRetorno(const QString& texto)
{
    const qsizetype p = texto.lastIndexOf(u'|');
    return p < 0 ? texto : texto.mid(p + 1);
}

bool ConsultaSituacaoSefaz(AcaoConferir acao, int validaSituacao, const QString& especie, const QString& chave)
{
    return acao == AcaoConferir::Fechar && validaSituacao == 1 && especie.toUpper() == u"NFE" && !chave.isEmpty();
}

bool SefazAutoriza(const QString& retorno) { return retorno.contains(u"AUTORIZADA"_s); }

bool ProcuraDivergenciaRecepcao(AcaoConferir acao, bool grupoBoletimVisivel, int geraRecepcaoFisica, int quebraPeso,
                                double limiteQuebraPeso)
{
    return acao == AcaoConferir::Fechar && grupoBoletimVisivel && geraRecepcaoFisica == 0 && quebraPeso == 1
        && limiteQuebraPeso > 0;
}

DecisaoAntesGravacao DecideAntesGravacao(const LeiturasAntesGravacao& l)
{
    DecisaoAntesGravacao d;
    if (l.consultouSefaz && !SefazAutoriza(l.retornoSefaz)) {
        d.recusa = Erro(u"Nota de Entrada "_s + l.notaEntrada + u", Chave de Acesso "_s + l.chaveAcesso
                        + u" não pode ser fechada, pois encontra-se com a situação na sefaz de: "_s
                        + UltimoTrechoRetorno(l.retornoSefaz) + u"!"_s);
        d.erroImportacao = l.importacao;
        return d;
    }
    if (l.divergenciaRecepcao) {
        if (l.importacao) {
            d.encontrouDivergencia = true;
        } else {
            d.recusa = Erro(u"Existe divergência, por favor verificar na aba conferência, detalhes da recepção física (Diferença)!"_s);
            return d;
        }
    }
    if (l.importadaApi) {
        d.recusa = Erro(u"Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o "
                        u"cadastro de Manutenção Nota Entrada! "_s);
        return d;
    }
    if (l.regraFinanceiraFalta) {
        d.recusa = Aviso(u"Atenção! Para continuar escolha a Regra Financeira na aba Dados!"_s);
        return d;
    }
    if (!l.importacao && l.dataEmissaoVazia) d.recusa = Erro(u"Data de Emissão deve ser preenchida! "_s);
    return d;
}

QString MensagemInventario(AcaoConferir acao, const QVariant& inventario)
{
    return u"Atenção! Não é possível "_s + NomeAcao(acao) + u" a Nota pois existe o Inventário "_s + inventario.toString()
        + u" finalizado com data posterior a data de Entrada da Nota."_s;
}

DecisaoDepoisGravacao DecideDepoisGravacao(const LeiturasDepoisGravacao& l)
{
    DecisaoDepoisGravacao d;
    if (l.origem == u"A") {
        d.recusa = Aviso(u"Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor "
                         u"Verifique."_s);
        return d;
    }
    if (l.possuiDevolucao) {
        if (l.situacaoDevolucao == u"C") {
            d.zeraImportada = true;
        } else if (l.situacao == u"F") {
            d.recusa = Erro(u"Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução. "_s
                            + u"\n"_s + u"Por favor, verifique!"_s);
            return d;
        }
    }
    if (!l.inventario.isNull()) {
        d.recusa = Erro(MensagemInventario(l.acao, l.inventario));
        return d;
    }
    if (l.acao == AcaoConferir::Reabrir) {
        if (!l.mensagemApuracao.isEmpty()) {
            d.recusa = Erro(l.mensagemApuracao);
            return d;
        }
        if (l.titulosRecusam) d.recusa = Erro(kRecusaTitulosAprovados);
    }
    return d;
}

bool TitulosAprovacaoAplica(int aprovacaoPagamento, const QString& origem)
{
    return aprovacaoPagamento == 1 && (origem == u"M" || origem == u"D" || origem == u"R");
}

bool RecusaAprovacaoTitulos(const AprovacaoTitulos& a)
{
    if (!a.possuiTitulos || a.aprovaTituloFechamento != 0) return false;
    if (a.permiteAprovacaoCriador == 0) return !a.necessitaAprovacao && a.aprovados;
    if (a.permiteAprovacaoCriador == 1) return a.necessitaAprovacao && a.aprovados && !a.hierarquiaUsuario;
    return false;
}

bool ManifestoConfirmado(const QString& evento) { return evento == u"1" || evento == u"CO"; }

} // namespace tulva::entry_notes::detail
